# Bitmap resources embedded in a module and loaded by number at run time:
#
#   korvane_bitmap_resources(<target> NUMBER file.bmp [NUMBER file.bmp ...])
#
# generates a source file with each file's bytes and the module's own
# FindBitmapResource(number), adds it to the target and links the target
# against korvane_platform_ui, whose LoadBitmapResource(number) parses the
# bytes (platform_ui/bitmap_resources.h). Paths are relative to the calling
# CMakeLists.txt. The bytes are embedded again whenever a file changes; a
# file that is not a .bmp file stops the build.
#
# The same file run as a script (cmake -P) writes the generated source.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: KORVANE_RESOURCE_MANIFEST lists "NUMBER<tab>path" lines,
  # KORVANE_RESOURCE_OUTPUT is the source to write.
  file(STRINGS "${KORVANE_RESOURCE_MANIFEST}" lines)
  set(arrays "")
  set(entries "")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 number)
    list(GET fields 1 path)
    file(READ "${path}" hex HEX)
    string(LENGTH "${hex}" digits)
    if(digits LESS 28 OR NOT hex MATCHES "^424d")
      message(FATAL_ERROR "bitmap resource ${number}: ${path} is not a .bmp file")
    endif()
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
    # Sixteen bytes a line (CMake's expressions have no repeat counts).
    string(REPEAT "0x..," 16 line)
    string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
    string(APPEND arrays
      "// ${path}\nconst std::uint8_t kResource${number}[] = {\n    ${bytes}\n};\n\n")
    string(APPEND entries "    {${number}, kResource${number}},\n")
  endforeach()
  file(WRITE "${KORVANE_RESOURCE_OUTPUT}"
"// Written by korvane_bitmap_resources from the module's .bmp files.

#include <cstdint>
#include <span>

#include \"platform_ui/bitmap_resources.h\"

namespace {

${arrays}struct Resource {
    int number;
    std::span<const std::uint8_t> bytes;
};

const Resource kResources[] = {
${entries}};

}  // namespace

namespace korvane::ui {

std::span<const std::uint8_t> FindBitmapResource(int number) {
    for (const Resource& resource : kResources) {
        if (resource.number == number) return resource.bytes;
    }
    return {};
}

}  // namespace korvane::ui
")
  return()
endif()

set(KORVANE_RESOURCES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(korvane_bitmap_resources target)
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "korvane_bitmap_resources(${target}): expected NUMBER file pairs")
  endif()
  set(manifest "")
  set(files "")
  set(numbers "")
  while(pairs)
    list(POP_FRONT pairs number path)
    if(NOT number MATCHES "^[0-9]+$" OR number GREATER 65535)
      message(FATAL_ERROR
        "korvane_bitmap_resources(${target}): \"${number}\" is not a resource number (0 to 65535)")
    endif()
    if(number IN_LIST numbers)
      message(FATAL_ERROR "korvane_bitmap_resources(${target}): resource ${number} given twice")
    endif()
    list(APPEND numbers ${number})
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "korvane_bitmap_resources(${target}): resource ${number}: no file ${path}")
    endif()
    list(APPEND files "${path}")
    string(APPEND manifest "${number}\t${path}\n")
  endwhile()

  set(manifest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_bitmap_resources.txt)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_bitmap_resources.cpp)
  file(CONFIGURE OUTPUT ${manifest_file} CONTENT "${manifest}")
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DKORVANE_RESOURCE_MANIFEST=${manifest_file}
            -DKORVANE_RESOURCE_OUTPUT=${source} -P ${KORVANE_RESOURCES_SCRIPT}
    DEPENDS ${files} ${manifest_file} ${KORVANE_RESOURCES_SCRIPT}
    COMMENT "Embedding the bitmap resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  target_link_libraries(${target} PRIVATE korvane_platform_ui)
endfunction()
