if(DEDO_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(DEDO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT DEDO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "DEDO_SANITIZE must be '', 'address' or 'thread'")
endif()

# LLVM's linker where it is installed (scripts/deps.sh installs it): the test executables link
# the whole client with sanitizers, and ld.lld does that in about a third of the time of ld.bfd.
find_program(DEDO_LLD ld.lld)
if(DEDO_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-fuse-ld=lld)
endif()
