# Every folder of the client builds one static library from the sources it holds.
function(dedo_add_folder_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${name}/*.cpp ${CMAKE_SOURCE_DIR}/${name}/*.h)
  add_library(${name} STATIC ${srcs} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

set(DEDO_ALL_LIBS shell messenger room tables camera okey ui protocol dedo_resources)

# A folder of .cpp files under tests/ or tools/ becomes one executable.
function(dedo_add_folder_executable dir name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${DEDO_ALL_LIBS} ${ARGN})
endfunction()
