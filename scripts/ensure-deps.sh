#!/bin/sh
# Installs what building and testing Tessera needs on a Debian machine, or,
# when not run as root, names the one command that would.
missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
command -v make >/dev/null 2>&1 || missing="$missing make"
command -v tmux >/dev/null 2>&1 || missing="$missing tmux"
command -v python3 >/dev/null 2>&1 || missing="$missing python3"
command -v clang-format >/dev/null 2>&1 || missing="$missing clang-format"
[ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
[ -f /usr/include/term.h ] || missing="$missing libncurses-dev"
[ -f /usr/include/archive.h ] || missing="$missing libarchive-dev"
# Pictures: libpng writes them, and console-data's fonts draw their glyphs.
[ -f /usr/include/png.h ] || missing="$missing libpng-dev"
[ -f /usr/share/consolefonts/default8x16.psf.gz ] || missing="$missing console-data"
# Terminals that show images get sixel images from libsixel.
[ -f /usr/include/sixel/sixel.h ] || missing="$missing libsixel-dev"
command -v 7z >/dev/null 2>&1 || missing="$missing p7zip-full"
# A real terminal on an X server of its own, typed at and photographed.
command -v Xvfb >/dev/null 2>&1 || missing="$missing xvfb"
command -v xterm >/dev/null 2>&1 || missing="$missing xterm"
command -v xwd >/dev/null 2>&1 || missing="$missing x11-apps"
command -v xdotool >/dev/null 2>&1 || missing="$missing xdotool"
command -v convert >/dev/null 2>&1 || missing="$missing imagemagick"
# The fuzzers need clang's fuzzer runtime, which Debian ships apart from clang.
if command -v clang++ >/dev/null 2>&1 &&
  ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  missing="$missing libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
fi
# The benchmarks, and the programs they measure Tessera beside.
[ -f /usr/include/benchmark/benchmark.h ] || missing="$missing libbenchmark-dev"
command -v less >/dev/null 2>&1 || missing="$missing less"
command -v ansilove >/dev/null 2>&1 || missing="$missing ansilove"
# The comparisons with ansilove read its pictures with Pillow.
[ -f /usr/lib/python3/dist-packages/PIL/__init__.py ] || missing="$missing python3-pil"
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing:$missing"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null || exit 1
else
  echo "Tessera needs:$missing"
  echo "Install them with: sudo apt-get install$missing"
  exit 1
fi
