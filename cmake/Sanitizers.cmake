if(DEDO_SANITIZE STREQUAL "address")
  # The instrumentation (compile options) apart from the runtime (link options): the tests' own
  # files build without it (dedo_uninstrumented below), every executable links the runtime.
  set(DEDO_SANITIZE_INSTRUMENT -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  add_compile_options(${DEDO_SANITIZE_INSTRUMENT} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(DEDO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT DEDO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "DEDO_SANITIZE must be '', 'address' or 'thread'")
endif()

# The targets made after this call in the calling folder and below compile without the address
# and undefined-behaviour instrumentation; they still link the sanitizers' runtime, so the
# instrumented libraries they link are checked as everywhere. The tests' own files are mostly
# GoogleTest's expansions: instrumenting them cost two fifths of their compile time and checked
# only the tests. Instrumented and plain objects mix freely under the address sanitizer (the
# runtime intercepts allocation for both); the thread sanitizer must see every access, so its
# builds keep the instrumentation everywhere.
function(dedo_uninstrumented)
  if(NOT DEDO_SANITIZE_INSTRUMENT)
    return()
  endif()
  get_directory_property(opts COMPILE_OPTIONS)
  list(REMOVE_ITEM opts ${DEDO_SANITIZE_INSTRUMENT})
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${opts}")
endfunction()

# LLVM's linker where it is installed (scripts/deps.sh installs it): the test executables link
# the whole client with sanitizers, and ld.lld does that in about a third of the time of ld.bfd.
find_program(DEDO_LLD ld.lld)
if(DEDO_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-fuse-ld=lld)
endif()
