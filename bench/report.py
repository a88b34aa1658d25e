"""Prints the benchmark's table from the timings of Zintaro and of its peers, all taken in one run.

    report.py FOLDER OURS PEERS [MEASURES]

OURS and PEERS hold lines of "scene ms" and "scene peer ms", and OURS lines of "question ms ratio" for the cost of
questions against one tenth of the items; FOLDER holds each scene's pictures, as SCENE.png and SCENE_PEER.png. The
ratios are Zintaro's time and PNG size over those of the faster peer. A peer's time of ">LIMIT" is one that it did not
finish within the limit: it is shown so, and the time ratio against it as "<". MEASURES holds lines of
"name value" from measures.exe, and "load AVERAGE PROCESSORS" of the machine as they began.
"""
import os
import sys


def main():
    folder, ours_file, peers_file = sys.argv[1:4]
    ours = {}
    first_chart = forwarded = None
    asked = {}
    for line in open(ours_file):
        scene, ms, *ratio = line.split()
        if ratio:
            asked[scene] = (float(ms), float(ratio[0]))
        elif scene == "first_chart":
            first_chart = float(ms)
        elif scene == "forwarded_ratio":
            forwarded = float(ms)
        else:
            ours[scene] = float(ms)
    peers, unfinished = {}, set()
    for line in open(peers_file):
        scene, peer, ms = line.split()
        if ms.startswith(">"):
            unfinished.add((scene, peer))
        peers.setdefault(scene, {})[peer] = float(ms.lstrip(">"))
    print(f"{'scene':<16}{'Zintaro':>10}{'matplotlib':>12}{'gnuplot':>10}{'time ratio':>12}{'size ratio':>12}")
    for scene, ms in ours.items():
        theirs = peers.get(scene, {})
        faster = min(theirs, key=theirs.get) if theirs else None
        cells = [f"{scene:<16}", f"{ms:>10.1f}"]
        for peer, width in (("matplotlib", 12), ("gnuplot", 10)):
            mark = ">" if (scene, peer) in unfinished else ""
            cells.append(f"{mark}{theirs[peer]:.1f}".rjust(width) if peer in theirs else f"{'-':>{width}}")
        if faster:
            mark = "<" if (scene, faster) in unfinished else ""
            ratio = ms / theirs[faster]
            # Against a peer that took minutes, two places would show nothing but zeros.
            shown = f"{ratio:.2f}" if ratio >= 0.01 else f"{ratio:.1e}"
            cells.append(f"{mark}{shown} {faster[0]}".rjust(12))
            their_picture = os.path.join(folder, f"{scene}_{faster}.png")
            if os.path.exists(their_picture) and (scene, faster) not in unfinished:
                size = os.path.getsize(os.path.join(folder, f"{scene}.png"))
                cells.append(f"{size / os.path.getsize(their_picture):>12.2f}")
        print("".join(cells))
    if "lines" in ours and "lines_10x" in ours:
        print(f"Ten times the points of the lines took {ours['lines_10x'] / ours['lines']:.1f} times the time (aim: 12).")
    if forwarded is not None:
        print(f"A member that forwards its request took {forwarded:.2f} times the request sent straight (aim: 2.5).")
    for scene, items, fewer in (("coor_bars", "4,000 bars", "400"), ("coor_sectors", "1,000 sectors", "100")):
        if scene in asked:
            ms, ratio = asked[scene]
            print(f"getImageCoor of each of {items} took {ms:.1f} ms in all, {ratio:.1f} times each of {fewer} "
                  "(aim: 10).")
    if first_chart is not None:
        print(f"The first chart of a new process took {first_chart:.0f} ms from CreateObject to its PNG bytes (aim: 100).")
    if len(sys.argv) > 4:
        measures = {}
        for line in open(sys.argv[4]):
            name, *values = line.split()
            measures[name] = values
        print_measures(measures)
    print("Ratios are against the faster peer (m: matplotlib, g: gnuplot); the aim is at most 0.33 in time and 1.5 in size.")


def print_measures(measures):
    def number(name):
        return float(measures[name][0])

    if "line_1e6_peak_mb" in measures:
        print(f"The million-point line took {number('line_1e6_peak_mb'):.1f} MB at its peak above the caller's array "
              "(aim: 64 MB).")
    if "apartments_1" in measures and "apartments_8" in measures:
        one, eight = number("apartments_1"), number("apartments_8")
        busy_one, busy_eight = number("cpu_1"), number("cpu_8")
        print(f"Eight apartments made {eight / one:.1f} times the charts a second of one (aim: 5): {one:.0f} and "
              f"{eight:.0f} charts a second, keeping {busy_one:.1f} and {busy_eight:.1f} processors busy.")
        # Below 1, the apartments slow each other down; fewer than eight processors busy is the machine's doing.
        print(f"For each busy processor, eight apartments made {eight / busy_eight / (one / busy_one):.2f} times the "
              "charts of one.")
    if "load" in measures:
        average, processors = measures["load"]
        print(f"The load average was {average} on {processors} processors as the apartments began.")


if __name__ == "__main__":
    main()
