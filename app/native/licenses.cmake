# The components the program is built from, each with its licence and the folder in which a Debian
# system keeps its licence text (a pattern under /usr/share/doc): "name|licence|folder".
set(CREWLARK_COMPONENTS
  "ICU|Unicode License (ICU)|libicu[0-9]*"
  "PCRE2|BSD-3-Clause with the PCRE2 exception|libpcre2-8-0"
  "JSON for Modern C++|MIT License|nlohmann-json3-dev"
  "{fmt}|MIT License|libfmt[0-9]*"
  "libzip|BSD-3-Clause|libzip[0-9]*"
  "zlib|zlib License|zlib1g"
  "libdeflate|MIT License|libdeflate[0-9]*"
  "Snappy|BSD-3-Clause|libsnappy1v5"
  "Brotli|MIT License|libbrotli1"
  "WebKitGTK|LGPL-2.1 and BSD-2-Clause|libwebkit2gtk-4.1-0"
  "GTK 3|LGPL-2.1 or later|libgtk-3-0"
  "GLib|LGPL-2.1 or later|libglib2.0-0"
  "GCC runtime libraries|GPL-3.0 with the GCC Runtime Library Exception|libstdc++6")

# The file name of a component's licence text in the licences folder.
function(crewlark_license_file name out)
  string(REGEX REPLACE "[^A-Za-z0-9.+-]+" "-" file "${name}")
  string(REGEX REPLACE "^-|-$" "" file "${file}")
  set(${out} "${file}.txt" PARENT_SCOPE)
endfunction()

# Writes the C++ list of the components, for About.
function(crewlark_write_components out)
  set(entries "")
  foreach(entry ${CREWLARK_COMPONENTS})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 license)
    string(APPEND entries "    {\"${name}\", \"${license}\"},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT "// Written by app/native/licenses.cmake from its list of components.
#include \"crewlark/app/licenses.hpp\"

namespace crewlark::app {

namespace {
constexpr Component kComponents[] = {
${entries}};
}  // namespace

std::span<const Component> components() { return kComponents; }

}  // namespace crewlark::app
")
endfunction()

# Puts each component's licence text into `folder`, as the system keeps it; where the system keeps
# none, a file that names the component and its licence.
function(crewlark_copy_licenses folder)
  file(MAKE_DIRECTORY ${folder})
  foreach(entry ${CREWLARK_COMPONENTS})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 license)
    list(GET parts 2 pattern)
    crewlark_license_file("${name}" file)
    file(GLOB found LIST_DIRECTORIES false /usr/share/doc/${pattern}/copyright)
    if(found)
      list(GET found 0 text)
      configure_file(${text} ${folder}/${file} COPYONLY)
    else()
      file(WRITE ${folder}/${file} "${name} is used under the ${license}. This build machine kept no copy of its text; it comes with the source of ${name}.\n")
    endif()
  endforeach()
endfunction()
