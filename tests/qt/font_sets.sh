#!/usr/bin/env bash
# Runs the Qt tests under several sets of fonts, as different desktops have
# them: DejaVu alone, then DejaVu with the other fixed-pitch faces that
# desktops commonly bring, each of those also preferred first for "monospace"
# and for "Courier New".
#
# Usage: tests/qt/font_sets.sh QT_TEST_BINARY [FONT_FOLDER...]
# The folders hold the other faces (default: /usr/share/fonts); a folder of
# unpacked font packages serves as well as installed ones.
set -euo pipefail
tests=$(realpath "$1")
shift
extra=("$@")
[ ${#extra[@]} -gt 0 ] || extra=(/usr/share/fonts)
dejavu=/usr/share/fonts/truetype/dejavu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# write_config FILE PREFERRED_FACE FOLDER...
write_config() {
  local file=$1 face=$2
  shift 2
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "fonts.dtd">'
    echo '<fontconfig>'
    for d in "$@"; do echo "  <dir>$d</dir>"; done
    echo "  <cachedir>$work/cache</cachedir>"
    if [ -n "$face" ]; then
      echo '  <match target="pattern"><test name="family"><string>Courier New</string></test>'
      echo "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>$face</string></edit></match>"
      echo "  <alias binding=\"strong\"><family>monospace</family><prefer><family>$face</family></prefer></alias>"
    fi
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo '</fontconfig>'
  } >"$file"
}

failed=0
run() {
  local name=$1 config=$2
  echo "== $name: monospace is $(FONTCONFIG_FILE=$config fc-match -f '%{family[0]}' monospace)," \
       "Courier New is $(FONTCONFIG_FILE=$config fc-match -f '%{family[0]}' 'Courier New')"
  if ! FONTCONFIG_FILE=$config QT_QPA_PLATFORM=offscreen "$tests" --gtest_brief=1; then
    echo "== $name: FAILED"
    failed=1
  fi
}

write_config "$work/dejavu.conf" "" "$dejavu"
run "DejaVu alone" "$work/dejavu.conf"
write_config "$work/all.conf" "" "$dejavu" "${extra[@]}"
run "all faces" "$work/all.conf"
for face in "Noto Sans Mono" "Nimbus Mono PS" "Liberation Mono"; do
  if ! FONTCONFIG_FILE=$work/all.conf fc-list : family | grep -qx "$face"; then
    echo "== $face is not in ${extra[*]}: skipped"
    continue
  fi
  config="$work/${face// /_}.conf"
  write_config "$config" "$face" "$dejavu" "${extra[@]}"
  run "$face first" "$config"
done
exit $failed
