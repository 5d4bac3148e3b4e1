#!/usr/bin/env bash
# The headless runner has its heap set up for one large job before the job
# begins: looked at from outside while the runner waits for the first byte of
# its scenario on standard input, before it has read a line.
#   - The heap already spans the reserved 30 MB: that block came from the heap
#     (the mmap threshold lets it) and stayed there after it was freed (the
#     trim threshold keeps it).
#   - Where the kernel has large pages, the heap above start-up's room carries
#     the large-page mark ("hg" in smaps).
#   - Where the kernel makes pages present on request (5.14 and later),
#     start-up's room is in memory before anything was written to it.
#   runner_heap_at_start.sh QEX_SCENARIO
set -uo pipefail
program=$1
work=$(mktemp -d)
fifo=$work/script
mkfifo "$fifo"
"$program" - <"$fifo" >/dev/null 2>&1 &
pid=$!
# Opening the pipe for writing lets the runner's open of it return; the runner
# then blocks reading its script until this end is closed.
exec 3>"$fifo"
cleanup() {
  exec 3>&-
  wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Wait until the runner sleeps in its read of the pipe (at most a minute: the
# runner does nothing before that read but set its heap up). A kernel that
# hides where a process waits shows "0": there a second of sleep stands for it.
waiting=no
asleep=0
for _ in $(seq 600); do
  case "$(cat "/proc/$pid/wchan" 2>/dev/null)" in
    *pipe_read*) waiting=yes; break ;;
    0 | "")
      if [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = S ]; then
        asleep=$((asleep + 1))
      else
        asleep=0
      fi
      if [ "$asleep" -ge 10 ]; then waiting=yes; break; fi
      ;;
  esac
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ "$waiting" != yes ]; then
  echo "the runner was never seen waiting for its script"
  exit 1
fi

# Size (kB) and resident size (kB) of the heap's mappings, and whether any of
# them carries the large-page mark.
read -r size rss marked < <(awk '
  / \[heap\]$/ { heap = 1; next }
  /^[0-9a-f]+-[0-9a-f]+ / { heap = 0; next }
  heap && $1 == "Size:" { size += $2 }
  heap && $1 == "Rss:" { rss += $2 }
  heap && $1 == "VmFlags:" { for (i = 2; i <= NF; i++) if ($i == "hg") marked = 1 }
  END { print size + 0, rss + 0, marked ? "yes" : "no" }' "/proc/$pid/smaps")
echo "heap before the job: $size kB, $rss kB resident, large-page mark: $marked"

failed=0
if [ "$size" -lt $((30 * 1024)) ]; then
  echo "the heap does not hold the 30 MB reserved for the job"
  failed=1
fi
if [ -e /sys/kernel/mm/transparent_hugepage/enabled ] && [ "$marked" != yes ]; then
  echo "the kernel has large pages, and the heap was not marked for them"
  failed=1
fi
IFS=. read -r major minor _ <<<"$(uname -r)"
if [ "$major" -gt 5 ] || { [ "$major" -eq 5 ] && [ "${minor%%[!0-9]*}" -ge 14 ]; }; then
  # Start-up's room is 512 kB; untouched, a few pages of it would be resident.
  if [ "$rss" -lt 400 ]; then
    echo "start-up's room of the heap was not made present"
    failed=1
  fi
fi
exit "$failed"
