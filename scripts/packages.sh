# Debian packages, by purpose. Sourced by the set-up scripts.
BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config nlohmann-json3-dev libbullet-dev
                libsdl2-dev libgl-dev libpng-dev fonts-dejavu-core)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev)
# The .NET binary formatter that the save-file interop tests compare against.
INTEROP_PACKAGES=(mono-runtime mono-mcs)
# Sanitizer and fuzzer runtimes.
CLANG_PACKAGES=(clang libclang-rt-14-dev)
