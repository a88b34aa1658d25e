"""Times the benchmark's scenes in matplotlib and in gnuplot (pngcairo), with the same data and the same look.

    peers.py OUTPUT_FOLDER [SCENE...]

Prints one line a scene and peer: the scene, the peer and the milliseconds that one chart took, warm. matplotlib
draws in a process forked from this one, repeated for a second or more; a chart that takes longer than a limit is
given up, and its time printed as ">LIMIT". gnuplot draws in one process of its own, and the time of one chart is the
difference between runs of many charts and of one, divided.
"""
import io
import math
import multiprocessing
import os
import subprocess
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def bar_series(s):
    return [50 + 40 * math.sin(0.5 * i + s) for i in range(12)]


def line_series(s):
    i = np.arange(1000)
    return 100 * np.sin(i / 50 + s) + 30 * s + ((i % 1000) * 7919 % 1000) / 100


def big_line():
    i = np.arange(1_000_000)
    return 100 * np.sin(i / 5000) + ((i % 1000) * 7919 % 1000) / 20


def many_bars():
    i = np.arange(1_000_000)
    return 50 + 40 * np.sin(i / 20000) + ((i % 1000) * 7919 % 1000) / 100


def scatter_points():
    i = np.arange(100_000)
    return 100 * (i * 0.618034 % 1), 100 * (i * 0.4142136 % 1)


def price(i):
    return 100 + 12 * np.sin(i / 23) + 4 * np.sin(i / 5) + ((np.floor(i) * 37) % 11) / 4


def finance_data():
    i = np.arange(250)
    opens, closes = price(i), price(i + 0.5)
    highs = opens + np.abs(closes - opens) + 0.5 + (i % 3) * 0.4
    lows = opens - np.abs(closes - opens) - 0.5 - (i % 4) * 0.3
    volumes = 1_000_000 + ((i * 7919) % 500) * 1000
    return opens, highs, lows, closes, volumes


def grid(n):
    g = np.arange(n) / (n - 1) * 10
    x, y = np.meshgrid(g, g)
    return g, g, np.sin(x) * np.cos(y / 2) * 10 + x


def moving_average(values, n):
    out = np.full(len(values), np.nan)
    sums = np.cumsum(np.insert(values, 0, 0))
    out[n - 1:] = (sums[n:] - sums[:-n]) / n
    return out


def exponential_average(values, n):
    out, k = np.empty(len(values)), 2 / (n + 1)
    out[0] = values[0]
    for i in range(1, len(values)):
        out[i] = out[i - 1] + k * (values[i] - out[i - 1])
    return out


def rsi(closes, n):
    change = np.diff(closes, prepend=closes[0])
    up, down = exponential_average(np.maximum(change, 0), n), exponential_average(np.maximum(-change, 0), n)
    return 100 - 100 / (1 + up / np.maximum(down, 1e-12))


def finance_figure(data):
    opens, highs, lows, closes, volumes = data
    i = np.arange(len(opens))
    figure, (price_axes, rsi_axes, macd_axes) = plt.subplots(
        3, 1, figsize=(8, 6.4), dpi=100, sharex=True, gridspec_kw={"height_ratios": [3, 1, 1.1]})
    price_axes.set_title("Finance, 250 days", loc="left", fontweight="bold")
    rising = closes >= opens
    for mask, color in ((rising, "#33AA66"), (~rising, "#DD4444")):
        price_axes.vlines(i[mask], lows[mask], highs[mask], color="black", linewidth=0.6)
        price_axes.bar(i[mask], np.abs(closes - opens)[mask], 0.6, np.minimum(opens, closes)[mask], color=color,
                       edgecolor="black", linewidth=0.4)
    sma20, sma50 = moving_average(closes, 20), moving_average(closes, 50)
    deviation = np.array([np.std(closes[max(0, k - 19):k + 1]) for k in i])
    price_axes.plot(i, sma20, color="#3366CC", linewidth=1, label="SMA (20)")
    price_axes.plot(i, sma50, color="#CC8800", linewidth=1, label="SMA (50)")
    price_axes.fill_between(i, sma20 - 2 * deviation, sma20 + 2 * deviation, color="#C8C8FF", alpha=0.4,
                            label="Bollinger (20, 2)")
    volume_axes = price_axes.twinx()
    volume_axes.bar(i, volumes, 0.8, color=np.where(rising, "#8833AA66", "#88DD4444"))
    volume_axes.set_ylim(0, volumes.max() * 4)
    price_axes.legend(loc="upper left", ncol=3, fontsize=8)
    price_axes.grid(True, color="#dddddd")
    rsi_axes.plot(i, rsi(closes, 14), color="#7733AA", linewidth=1, label="RSI (14)")
    rsi_axes.axhline(70, color="#DD4444", linewidth=0.8)
    rsi_axes.axhline(30, color="#33AA66", linewidth=0.8)
    rsi_axes.legend(loc="upper left", fontsize=8)
    rsi_axes.grid(True, color="#dddddd")
    macd = exponential_average(closes, 12) - exponential_average(closes, 26)
    signal = exponential_average(macd, 9)
    macd_axes.plot(i, macd, color="#3366CC", linewidth=1, label="MACD (26, 12)")
    macd_axes.plot(i, signal, color="#CC8800", linewidth=1, label="EXP (9)")
    macd_axes.bar(i, macd - signal, 0.8, color="#999999", label="Divergence")
    macd_axes.legend(loc="upper left", ncol=3, fontsize=8)
    macd_axes.grid(True, color="#dddddd")
    figure.subplots_adjust(hspace=0.05)
    return figure


def frame(title, x_title, y_title):
    figure = plt.figure(figsize=(8, 5), dpi=100)
    axes = figure.add_subplot()
    axes.set_title(title, fontweight="bold")
    axes.set_xlabel(x_title)
    axes.set_ylabel(y_title)
    axes.grid(True, color="#dddddd")
    return figure, axes


def matplotlib_scene(scene, data):
    if scene == "bars":
        figure, axes = frame("Bars, 12 x 3", "Month", "Value")
        x = np.arange(12)
        for s in range(3):
            axes.bar(x + (s - 1) * 0.27, data[s], 0.27, label=f"Series {s + 1}")
        axes.set_xticks(x, [f"M{i + 1}" for i in range(12)])
    elif scene == "lines":
        figure, axes = frame("Lines, 3 x 1,000", "Item", "Value")
        for s in range(3):
            axes.plot(data[s], label=f"Series {s + 1}")
    elif scene in ("line_1e6", "line_1e6_plain"):
        figure, axes = frame("One line of 1,000,000 points", "Item", "Value")
        axes.plot(data, label="Signal")
    elif scene == "bars_1e6":
        figure, axes = frame("1,000,000 bars", "Item", "Value")
        axes.bar(np.arange(len(data)), data, 1.0, label="Signal")
    elif scene == "scatter":
        figure, axes = frame("Scatter, 100,000 points", "x", "y")
        axes.scatter(data[0], data[1], s=5 * 5 * 0.5184, label="Points")  # 5 pixels across, in points squared
    elif scene == "finance":
        figure = finance_figure(data)
    elif scene == "contour":
        figure, axes = frame("Filled contour, 100 x 100", "x", "y")
        filled = axes.contourf(data[0], data[1], data[2], levels=np.arange(-10, 25, 5), cmap="Spectral_r")
        axes.contour(data[0], data[1], data[2], levels=np.arange(-10, 25, 5), colors="#555555", linewidths=0.6)
        figure.colorbar(filled, ax=axes, label="z")
    elif scene == "surface":
        figure = plt.figure(figsize=(8, 5), dpi=100)
        axes = figure.add_subplot(projection="3d")
        axes.set_title("Surface, 50 x 50", fontweight="bold")
        x, y = np.meshgrid(data[0], data[1])
        surface = axes.plot_surface(x, y, data[2], cmap="Spectral_r", linewidth=0)
        axes.set_xlabel("x")
        axes.set_ylabel("y")
        axes.set_zlabel("z")
        figure.colorbar(surface, ax=axes, shrink=0.6)
    if scene in ("bars", "lines", "line_1e6", "line_1e6_plain", "bars_1e6", "scatter"):
        axes.legend(loc="upper left")
    png = io.BytesIO()
    figure.savefig(png, format="png")
    plt.close(figure)
    return png.getvalue()


def timed(make):
    make()
    count, started = 0, time.perf_counter()
    while True:
        make()
        count += 1
        elapsed = time.perf_counter() - started
        if elapsed >= 1 and count >= 3:
            return 1000 * elapsed / count


# matplotlib makes an object of its own for every bar, which for a million bars takes minutes and gigabytes.
MATPLOTLIB_LIMIT_SECONDS = 60


def matplotlib_time(scene, data, folder):
    """The milliseconds of one chart, or None when the first took longer than the limit or did not finish."""
    context = multiprocessing.get_context("fork")
    reader, writer = context.Pipe(duplex=False)

    def draw():
        started = time.perf_counter()
        png = matplotlib_scene(scene, data)
        first = 1000 * (time.perf_counter() - started)
        writer.send(first)
        with open(os.path.join(folder, f"{scene}_matplotlib.png"), "wb") as file:
            file.write(png)
        # A chart of ten seconds or more is timed once: its warm-up is lost in it.
        writer.send(first if first >= 10_000 else timed(lambda: matplotlib_scene(scene, data)))

    process = context.Process(target=draw)
    process.start()
    if not reader.poll(MATPLOTLIB_LIMIT_SECONDS):
        process.kill()
        process.join()
        return None
    try:
        reader.recv()
        ms = reader.recv()
    except EOFError:
        # The process died, out of memory or otherwise, without a time to give.
        ms = None
    process.join()
    return ms


GNUPLOT_FRAME = """set terminal pngcairo size 800,500 font "Liberation Sans,9"
set title "{title}" font ",12"
set xlabel "{x}"
set ylabel "{y}"
set grid lc rgb "#dddddd"
set key top left
set yrange [0:*]
"""


def gnuplot_script(scene, folder, count):
    data = os.path.join(folder, f"{scene}.dat")
    head = {
        "bars": GNUPLOT_FRAME.format(title="Bars, 12 x 3", x="Month", y="Value")
        + "set style data histograms\nset style fill solid\nset boxwidth 0.8\n",
        "lines": GNUPLOT_FRAME.format(title="Lines, 3 x 1,000", x="Item", y="Value"),
        "line_1e6": GNUPLOT_FRAME.format(title="One line of 1,000,000 points", x="Item", y="Value"),
        "scatter": GNUPLOT_FRAME.format(title="Scatter, 100,000 points", x="x", y="y"),
        "finance": "set terminal pngcairo size 800,640 font \"Liberation Sans,9\"\nset grid lc rgb \"#dddddd\"\n"
        "set key top left\n",
        "surface": GNUPLOT_FRAME.format(title="Surface, 50 x 50", x="x", y="y")
        + "set zlabel \"z\"\nset pm3d depthorder\nset palette rgb 33,13,10\nunset key\n",
    }[scene]
    plot = {
        "bars": f"plot '{data}' using 2:xtic(1) title 'Series 1', '' using 3 title 'Series 2', '' using 4 title 'Series 3'",
        "lines": f"plot for [s=2:4] '{data}' using 1:s with lines title sprintf('Series %d', s - 1)",
        "line_1e6": f"plot '{data}' binary format='%float64' using 0:1 with lines title 'Signal'",
        "scatter": f"plot '{data}' binary format='%float64%float64' using 1:2 with points pt 7 ps 0.5 title 'Points'",
        "finance": "set multiplot\n"
        "set lmargin 8\nset rmargin 8\nset size 1,0.55\nset origin 0,0.45\nset title 'Finance, 250 days'\n"
        f"plot '{data}' using 1:2:4:3:5 with candlesticks title 'Price', '' using 1:7 with lines title 'SMA (20)', "
        "'' using 1:8 with lines title 'SMA (50)', '' using 1:9:10 with filledcurves fs transparent solid 0.3 "
        "title 'Bollinger (20, 2)'\n"
        f"unset title\nset size 1,0.2\nset origin 0,0.25\nplot '{data}' using 1:11 with lines title 'RSI (14)', "
        "70 notitle, 30 notitle\n"
        f"set size 1,0.25\nset origin 0,0\nplot '{data}' using 1:12 with lines title 'MACD (26, 12)', "
        "'' using 1:13 with lines title 'EXP (9)', '' using 1:($12-$13) with impulses title 'Divergence'\n"
        "unset multiplot",
        "surface": f"splot '{data}' nonuniform matrix with pm3d",
    }[scene]
    lines = [head]
    for n in range(count):
        lines.append(f"set output '{os.path.join(folder, f'{scene}_gnuplot.png')}'\n{plot}\nunset output\n")
    return "".join(lines)


def write_gnuplot_data(scene, data, folder):
    path = os.path.join(folder, f"{scene}.dat")
    if scene == "bars":
        with open(path, "w") as file:
            for i in range(12):
                file.write(f"M{i + 1} {data[0][i]} {data[1][i]} {data[2][i]}\n")
    elif scene == "lines":
        with open(path, "w") as file:
            for i in range(1000):
                file.write(f"{i} {data[0][i]} {data[1][i]} {data[2][i]}\n")
    elif scene == "line_1e6":
        np.asarray(data, dtype=np.float64).tofile(path)
    elif scene == "scatter":
        np.column_stack(data).astype(np.float64).tofile(path)
    elif scene == "finance":
        opens, highs, lows, closes, volumes = data
        sma20, sma50 = moving_average(closes, 20), moving_average(closes, 50)
        deviation = np.array([np.std(closes[max(0, k - 19):k + 1]) for k in range(len(closes))])
        macd = exponential_average(closes, 12) - exponential_average(closes, 26)
        columns = [np.arange(len(opens)), opens, highs, lows, closes, volumes, sma20, sma50, sma20 - 2 * deviation,
                   sma20 + 2 * deviation, rsi(closes, 14), macd, exponential_average(macd, 9)]
        np.savetxt(path, np.column_stack(columns))
    elif scene == "surface":
        x, y, z = data
        with open(path, "w") as file:
            file.write(f"{len(x)} " + " ".join(map(str, x)) + "\n")
            for j in range(len(y)):
                file.write(f"{y[j]} " + " ".join(map(str, z[j])) + "\n")


def gnuplot_time(scene, folder):
    def run(count):
        script = gnuplot_script(scene, folder, count)
        started = time.perf_counter()
        subprocess.run(["gnuplot"], input=script.encode(), check=True, stderr=subprocess.DEVNULL)
        return time.perf_counter() - started

    run(1)
    many = 3 if scene in ("line_1e6", "scatter") else 20
    return 1000 * (run(many) - run(1)) / (many - 1)


SCENES = ["bars", "lines", "line_1e6", "line_1e6_plain", "bars_1e6", "scatter", "finance", "contour", "surface"]
# Measured against matplotlib alone: the plain million-point line is the same chart as the fast one for gnuplot, and
# a million boxes in gnuplot take minutes.
MATPLOTLIB_ONLY = ("line_1e6_plain", "bars_1e6")


def main():
    folder = sys.argv[1]
    scenes = sys.argv[2:] or SCENES
    for scene in scenes:
        if scene not in SCENES:
            continue
        data = {
            "bars": lambda: [bar_series(s) for s in range(3)],
            "lines": lambda: [line_series(s) for s in range(3)],
            "line_1e6": big_line,
            "line_1e6_plain": big_line,
            "bars_1e6": many_bars,
            "scatter": scatter_points,
            "finance": finance_data,
            "contour": lambda: grid(100),
            "surface": lambda: grid(50),
        }[scene]()
        ms = matplotlib_time(scene, data, folder)
        print(scene, "matplotlib", f">{1000 * MATPLOTLIB_LIMIT_SECONDS}" if ms is None else f"{ms:.2f}", flush=True)
        # gnuplot fills contours in no way like the others, so it sits that scene out.
        if scene != "contour" and scene not in MATPLOTLIB_ONLY:
            write_gnuplot_data(scene, data, folder)
            print(scene, "gnuplot", f"{gnuplot_time(scene, folder):.2f}", flush=True)


if __name__ == "__main__":
    main()
