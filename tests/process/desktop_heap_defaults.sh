#!/usr/bin/env bash
# The programs with windows leave the heap to the allocator's and the kernel's
# defaults: none of them calls madvise, sbrk or mallopt (only the headless
# runner sets its heap up for one large job).
#   desktop_heap_defaults.sh PROGRAM...
set -euo pipefail
failed=0
for program in "$@"; do
  calls=$(nm -D --undefined-only "$program" | awk '{print $NF}' | sed 's/@.*//' |
          grep -xE 'madvise|sbrk|mallopt' || true)
  if [ -n "$calls" ]; then
    echo "$(basename "$program") calls: $(echo $calls)"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "no heap set-up in: $(for p in "$@"; do basename "$p"; done | xargs)"
exit "$failed"
