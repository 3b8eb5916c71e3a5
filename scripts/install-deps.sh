#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run need.
# Idempotent: asks apt only for what dpkg says is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ lld pkg-config ccache libssl-dev xvfb xauth libgl1-mesa-dri fonts-dejavu-core
  qt6-base-dev qt6-base-private-dev libxkbcommon-dev qt6-declarative-dev qt6-declarative-private-dev
  qt6-shadertools-dev qt6-multimedia-dev qt6-positioning-dev qt6-websockets-dev qt6-5compat-dev
  qt6-tools-dev qt6-l10n-tools qt6-httpserver-dev libqt6opengl6-dev libqt6sql6-sqlite
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-qtquick-shapes
  qml6-module-qt5compat-graphicaleffects qml6-module-qtpositioning qml6-module-qtmultimedia
  qml6-module-qtwebsockets qml6-module-qt-labs-qmlmodels qml6-module-qttest qml6-module-qtcore
  qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-platform gstreamer1.0-plugins-base
  libprotobuf-dev protobuf-compiler libgrpc++-dev protobuf-compiler-grpc capnproto libcapnp-dev
  liblz4-dev libxxhash-dev xxhash libjpeg62-turbo-dev zlib1g-dev libcurl4-openssl-dev libboost-dev sqlite3 libsqlite3-dev libbenchmark-dev
  libgtest-dev iputils-ping tar openssl lz4 iproute2 poppler-utils curl tzdata python3-canmatrix
  fonts-inter-variable fonts-inconsolata fonts-jetbrains-mono fonts-material-design-icons-iconfont
  fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
