# Debian packages, by purpose. Sourced by the set-up scripts.
BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config nlohmann-json3-dev libbullet-dev
                libsdl2-dev libgl-dev libegl-dev libpng-dev libfreetype-dev fonts-dejavu-core
                # Xlib's error handlers: the X server taking the window away is a quit
                libx11-dev
                # the music's Ogg Vorbis: decoded by the game, encoded by the sound synthesiser
                libvorbis-dev
                # web requests: the player's flag
                libcurl4-openssl-dev
                # Japanese and Chinese glyphs, the fallback of the UI font
                fonts-wqy-microhei)
# Mesa's drivers, for a machine whose display has no GL driver of its own.
RUN_PACKAGES=(libgl1-mesa-dri)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev
               # Mesa's software renderer for the off-screen render test, and a virtual display
               libgl1-mesa-dri libegl-mesa0 xvfb xauth)
# The .NET binary formatter that the save-file interop tests compare against.
INTEROP_PACKAGES=(mono-runtime mono-mcs)
# Sanitizer and fuzzer runtimes.
CLANG_PACKAGES=(clang libclang-rt-14-dev)
