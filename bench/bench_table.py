# Prints the table of scripts/bench.sh from the raw results in the folder given, and leaves it
# there as table.md.
import json, statistics, sys
out = sys.argv[1]

def median_of(path, skip=0):
    values = [float(v) for v in open(path).read().split()][skip:]
    return statistics.median(values) if values else float("nan")

bench = {b["name"]: b for b in json.load(open(f"{out}/inprocess.json"))["benchmarks"] if b.get("run_type") != "aggregate"}
frame = bench["BM_Frame/iterations:1"]
overlays = bench["BM_OverlaysCost/iterations:1"]
def per_ant(ants, scan=0):
    b = bench[f"BM_ColonyUpdate/{ants}/1/{scan}"]
    return b["cpu_time"] * {"us": 1e3, "ms": 1e6, "ns": 1.0}[b["time_unit"]] / ants

start, colony, clear, start_statistics = (median_of(f"{out}/frame_{n}.times", skip=30)
                                          for n in ("start", "colony", "clear", "start_statistics"))
startup, window = median_of(f"{out}/startup.game"), median_of(f"{out}/startup.window")
peak_mb = float(open(f"{out}/memory.kb").read().split()[-1]) / 1024
memory_ran = int(open(f"{out}/memory.count").read().split()[0])
scaling = {n: per_ant(n) for n in (500, 5000, 50000, 100000)}

def verdict(ok): return "yes" if ok else "no"
rows = [
    ("CPU work of one frame (headless, 10,000 frames)",
     f"median {frame['median_cpu_ms']:.3f} ms, p99 {frame['p99_cpu_ms']:.3f} ms of thread CPU time "
     f"(wall clock: {frame['median_ms']:.3f} / {frame['p99_ms']:.3f} ms)", "median <= 0.25 ms",
     verdict(frame["median_cpu_ms"] <= 0.25)),
    ("rendered frame, start camera", f"median {start:.1f} ms (clear and present only: {clear:.1f} ms)",
     "<= 16.7 ms", verdict(start <= 16.7)),
    ("statistics panel on: CPU work of one frame (headless)",
     f"+{overlays['statistics_extra_ms']:.3f} ms (median {overlays['statistics_median_cpu_ms']:.3f} ms beside "
     f"{overlays['off_median_cpu_ms']:.3f} ms with every overlay off; controls help: +{overlays['help_extra_ms']:.3f} ms)",
     "<= +0.02 ms", verdict(overlays["statistics_extra_ms"] <= 0.02)),
    ("rendered frame, start camera, statistics panel on",
     f"median {start_statistics:.1f} ms, {100 * (start_statistics / start - 1):+.0f} % of {start:.1f} ms", "<= +10 %",
     verdict(start_statistics <= 1.10 * start)),
    ("rendered frame, colony from above", f"median {colony:.1f} ms (clear and present only: {clear:.1f} ms)",
     "<= 16.7 ms", verdict(colony <= 16.7)),
    ("start-up to first present", f"{startup:.3f} s (window only: {window:.3f} s)", "<= 0.5 s", verdict(startup <= 0.5)),
    ("colony update per ant", ", ".join(f"{n:,}: {v:.0f} ns" for n, v in scaling.items()) +
     f" (scan of every box: 500: {per_ant(500, 1):.0f} ns, 5,000: {per_ant(5000, 1):.0f} ns)",
     "<= 150 ns at 100,000, linear", verdict(scaling[100000] <= 150)),
    ("peak resident memory", f"{peak_mb:.0f} MB after {memory_ran:,} frames", "<= 150 MB", verdict(peak_mb <= 150)),
    ("allocations per steady frame", f"{frame['allocs_per_frame']:g} (statistics panel on: "
     f"{overlays['allocs_per_frame_statistics']:g}, controls help on: {overlays['allocs_per_frame_help']:g})", "0",
     verdict(frame["allocs_per_frame"] == 0 and overlays["allocs_per_frame_statistics"] == 0
             and overlays["allocs_per_frame_help"] == 0)),
]
lines = ["| figure | measured | goal | met |", "|---|---|---|---|"] + [f"| {a} | {b} | {c} | {d} |" for a, b, c, d in rows]
table = "\n".join(lines)
open(f"{out}/table.md", "w").write(table + "\n")
print()
print(table)
print()
print(open(f"{out}/machine.txt").read(), end="")
