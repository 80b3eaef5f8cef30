# Sourced by the build scripts (not run on its own): the compiler launcher of the build trees
# they configure. ccache when it is installed, nothing when it is not (it is never required, and
# a tree configured with it still builds after it is removed); a launcher already named in the
# environment (CMAKE_CXX_COMPILER_LAUNCHER, as CMake itself reads it) is kept.
# Gives the configure arguments in the array launcher_args.
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER+set}" ]; then
  launcher="$CMAKE_CXX_COMPILER_LAUNCHER"
elif command -v ccache >/dev/null 2>&1; then
  launcher=ccache
else
  launcher=""
fi
launcher_args=(-DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher")
