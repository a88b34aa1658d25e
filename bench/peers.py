"""Times the benchmark's scenes in matplotlib and in gnuplot (pngcairo), with the same data and the same look.

    peers.py OUTPUT_FOLDER [SCENE...]

Prints one line a scene and peer: the scene, the peer and the milliseconds that one chart took, warm. matplotlib
draws in this process, repeated for a second or more; gnuplot draws in one process of its own, and the time of one
chart is the difference between runs of many charts and of one, divided.
"""
import io
import math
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


def scatter_points():
    i = np.arange(100_000)
    return 100 * (i * 0.618034 % 1), 100 * (i * 0.4142136 % 1)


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
    elif scene == "line_1e6":
        figure, axes = frame("One line of 1,000,000 points", "Item", "Value")
        axes.plot(data, label="Signal")
    elif scene == "scatter":
        figure, axes = frame("Scatter, 100,000 points", "x", "y")
        axes.scatter(data[0], data[1], s=5 * 5 * 0.5184, label="Points")  # 5 pixels across, in points squared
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
    }[scene]
    plot = {
        "bars": f"plot '{data}' using 2:xtic(1) title 'Series 1', '' using 3 title 'Series 2', '' using 4 title 'Series 3'",
        "lines": f"plot for [s=2:4] '{data}' using 1:s with lines title sprintf('Series %d', s - 1)",
        "line_1e6": f"plot '{data}' binary format='%float64' using 0:1 with lines title 'Signal'",
        "scatter": f"plot '{data}' binary format='%float64%float64' using 1:2 with points pt 7 ps 0.5 title 'Points'",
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


def gnuplot_time(scene, folder):
    def run(count):
        script = gnuplot_script(scene, folder, count)
        started = time.perf_counter()
        subprocess.run(["gnuplot"], input=script.encode(), check=True, stderr=subprocess.DEVNULL)
        return time.perf_counter() - started

    run(1)
    many = 3 if scene in ("line_1e6", "scatter") else 20
    return 1000 * (run(many) - run(1)) / (many - 1)


def main():
    folder = sys.argv[1]
    scenes = sys.argv[2:] or ["bars", "lines", "line_1e6", "scatter"]
    for scene in scenes:
        data = {
            "bars": lambda: [bar_series(s) for s in range(3)],
            "lines": lambda: [line_series(s) for s in range(3)],
            "line_1e6": big_line,
            "scatter": scatter_points,
        }[scene]()
        with open(os.path.join(folder, f"{scene}_matplotlib.png"), "wb") as file:
            file.write(matplotlib_scene(scene, data))
        print(scene, "matplotlib", f"{timed(lambda: matplotlib_scene(scene, data)):.2f}", flush=True)
        write_gnuplot_data(scene, data, folder)
        print(scene, "gnuplot", f"{gnuplot_time(scene, folder):.2f}", flush=True)


if __name__ == "__main__":
    main()
