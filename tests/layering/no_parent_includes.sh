#!/usr/bin/env bash
# No source, header, test or benchmark includes with "../": such an include is
# found beside the including file whatever include roots its layer has, so it
# would let a layer use a header of a layer above it, or tests reach into each
# other's folders. Includes are written from an include root, "dir/file.h".
#   no_parent_includes.sh SOURCE_DIR
set -euo pipefail
cd "$1"
found=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
          '^[[:space:]]*#[[:space:]]*(include|include_next|import)[[:space:]]*["<][^">]*\.\./' \
          src tests bench 2>/dev/null || true)
if [ -n "$found" ]; then
  echo "includes with \"../\" (write them from an include root instead):"
  echo "$found"
  exit 1
fi
echo "no include with \"../\""
