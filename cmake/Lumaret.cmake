# Build settings shared by every target of the project.

find_program(LUMARET_CCACHE ccache)
if(LUMARET_CCACHE)
  # A base dir makes cache hits independent of where the checkout lives.
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${LUMARET_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${LUMARET_CCACHE})
endif()

# lld links the test programs, each carrying most of the application with its debug information,
# in a third of the default linker's processor time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld LUMARET_HAVE_LLD)
if(LUMARET_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(LUMARET_TSAN)
  add_compile_options(-fsanitize=thread -g)
  add_link_options(-fsanitize=thread)
endif()
if(LUMARET_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
  # Mesa's software GL driver is unloaded when the X display closes, before the leak check at
  # exit: the blocks it still holds from its own globals then look leaked, from frames of no known
  # module that no suppression can name. The tests preload it so that it stays.
  find_file(LUMARET_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri
    NO_DEFAULT_PATH)
endif()

# Warnings for our own code only; generated sources get none.
function(lumaret_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# Most of a source's compile time goes into reading the Qt, protobuf and gRPC headers, so a library
# marked UNITY compiles its sources eight to a translation unit (a unity build): about a third of
# the processor time, and an edit recompiles its batch of eight. Only libraries whose sources were
# checked mark themselves: no file-local name (anonymous namespace, static, macro, using-directive)
# may clash with or overload one of another source. Turning the option off builds every source on
# its own, which also shows a source that leans on an include of its batch neighbour.
option(LUMARET_UNITY_BUILD "Compile the sources of libraries marked UNITY eight to a unit" ON)

function(lumaret_unity_build target)
  if(LUMARET_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# A static library of the project: warnings on, automoc on, a unity build when marked UNITY.
# QML_TYPES: a QML module declares some of its classes (QML_FOREIGN), so the type information of
# its classes goes to the modules that link it.
function(lumaret_add_library name)
  cmake_parse_arguments(ARG "UNITY;QML_TYPES" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  if(ARG_QML_TYPES)
    qt_extract_metatypes(${name})
  endif()
  if(ARG_UNITY)
    lumaret_unity_build(${name})
  endif()
  lumaret_warnings(${name})
  if(ARG_INCLUDES)
    target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# The sanitizer environment of the test `name` running `program`: the GL driver preloaded and, for
# programs marked FULL_STACKS, full allocation stacks unless the run is marked NO_FULL_STACKS.
function(lumaret_sanitizer_environment name program)
  cmake_parse_arguments(ARG "NO_FULL_STACKS" "" "" ${ARGN})
  if(NOT LUMARET_ASAN)
    return()
  endif()
  if(LUMARET_GL_DRIVER)
    # Preloaded, the driver comes before the sanitizer's runtime in the list of libraries.
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      "LD_PRELOAD=path_list_prepend:${LUMARET_GL_DRIVER}"
      "ASAN_OPTIONS=string_append::verify_asan_link_order=0")
  endif()
  get_target_property(full_stacks ${program} LUMARET_FULL_STACKS)
  if(full_stacks AND NOT ARG_NO_FULL_STACKS)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
  endif()
endfunction()

# A Qt Test program registered with CTest, run offscreen unless told otherwise. FULL_STACKS: under
# the sanitizers its allocations keep full stacks, for tests whose leak reports come from Qt's
# caches: Qt has no frame pointers, so the fast unwinder stops at the first frame inside Qt and no
# suppression naming a Qt function could match. Not for every test: the full unwinder can deadlock
# in libgcc when many threads allocate.
function(lumaret_add_test name)
  cmake_parse_arguments(ARG "FULL_STACKS" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  lumaret_warnings(${name})
  # A test's own code runs once and briefly, so it is not worth optimising: at -Og its sources
  # compile in about two thirds of the processor time (they are half of the build). The code under
  # test keeps the build type's optimisation.
  target_compile_options(${name} PRIVATE -Og)
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(LUMARET_ASAN OR LUMARET_TSAN)
    # Sanitized code runs several times slower.
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 4")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}")
  set_target_properties(${name} PROPERTIES LUMARET_FULL_STACKS "${ARG_FULL_STACKS}")
  lumaret_sanitizer_environment(${name} ${name})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# Another run of a test program, under its own name with more environment. NO_LEAK_CHECK: under
# the sanitizers this run skips the leak check at exit (memory errors are still caught), for runs
# whose only reports are Qt's and cannot be named by a suppression. NO_FULL_STACKS: this run keeps
# the fast unwinder on allocation though its program is marked FULL_STACKS, for runs that draw
# with Mesa's software OpenGL: its shader compiler registers the code it makes with libgcc while
# holding libgcc's lock of unwind tables, and allocates there; the full unwinder then waits on
# that same lock, and the process hangs.
function(lumaret_add_test_run name program)
  cmake_parse_arguments(ARG "NO_LEAK_CHECK;NO_FULL_STACKS" "" "ENV" ${ARGN})
  add_test(NAME ${name} COMMAND ${program})
  get_test_property(${program} TIMEOUT timeout)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}")
  # The same program under the same sanitizer settings, but for those the run leaves out.
  set(left_out "")
  if(ARG_NO_FULL_STACKS)
    set(left_out NO_FULL_STACKS)
  endif()
  lumaret_sanitizer_environment(${name} ${program} ${left_out})
  if(LUMARET_ASAN AND ARG_NO_LEAK_CHECK)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()
endfunction()

# A Google Benchmark program (built in CI, run by hand through bench.sh).
function(lumaret_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  lumaret_warnings(${name})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
endfunction()

# libFuzzer builds: coverage feedback and sanitizers for everything we compile; the fuzzer's own
# main is linked into the fuzz targets only.
if(LUMARET_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUMARET_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

# A libFuzzer target; its test runs every input of the seed corpus folders once, with the
# dictionary (DICT) when it has one, which libFuzzer then checks, and the bound in seconds of one
# input (TIMEOUT) when it has one.
function(lumaret_add_fuzzer name)
  cmake_parse_arguments(ARG "" "DICT;TIMEOUT" "SOURCES;LIBS;CORPUS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  lumaret_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(dict "")
  if(ARG_DICT)
    set(dict -dict=${ARG_DICT})
  endif()
  set(timeout "")
  if(ARG_TIMEOUT)
    set(timeout -timeout=${ARG_TIMEOUT})
  endif()
  add_test(NAME ${name} COMMAND ${name} -runs=0 ${dict} ${timeout} ${ARG_CORPUS})
  # The caches that third parties keep for the whole process (fontconfig's, under Qt's font
  # engine) are no finding: the sanitizer run's suppressions hold here too.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/sanitizers/lsan.supp:print_suppressions=0")
endfunction()

# The layers of the application, lowest first: a library may link its own layer and those below,
# never one above (services never link presenters). A library's layer is the folder it lives in;
# libraries outside these folders (the schema, the shared value types, the object graph) belong to
# none. The window (the QML modules under modules/ and qml/, with their native types) is the top
# layer: it may link every layer, and no layered library links it.
set(LUMARET_LAYERS platform service presenter view window)

# The tools (the display simulator, the stand-ins of the web services) stand outside the layers:
# their libraries link only the schema and one another, and nothing but a test or a tool links
# them. A simulator built from the client's own code would share its faults, and the tests against
# it would pass with them.
set(LUMARET_TOOL_LINKS_ALLOWED_FROM "^(proto|tools)(/|$)")

function(lumaret_layer_of target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(layer "")
  if(rel MATCHES "^app/platform(/|$)")
    set(layer platform)
  elseif(rel MATCHES "^app/.*/(service|presenter|view)(/|$)")
    set(layer ${CMAKE_MATCH_1})
  elseif(rel MATCHES "^(modules|qml)(/|$)")
    set(layer window)
  elseif(rel MATCHES "^tools(/|$)")
    set(layer tool)
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

function(lumaret_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    lumaret_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The project's own libraries that a target links, directly or through others, as "lib<-via" chains.
# A link named in the target's LUMARET_LAYER_EXCEPTIONS property is not followed.
function(lumaret_linked_libraries target out)
  set(seen "")
  set(chains "")
  set(queue ${target})
  set(via_${target} ${target})
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(allowed ${current} LUMARET_LAYER_EXCEPTIONS)
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT TARGET ${link} OR link IN_LIST seen OR (allowed AND link IN_LIST allowed))
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(imported)
        continue()
      endif()
      list(APPEND seen ${link})
      list(APPEND queue ${link})
      set(via_${link} "${via_${current}} -> ${link}")
      list(APPEND chains "${link}|${via_${link}}")
    endforeach()
  endwhile()
  set(${out} ${chains} PARENT_SCOPE)
endfunction()

# Fails the configure step when a library of the application or the window links one of a higher
# layer, when a tool's library links anything but the schema and other tools, or when a library
# outside the tools links a tool's.
function(lumaret_check_layers)
  lumaret_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(faults "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    # Tests and benchmarks link whatever they measure.
    if(NOT type STREQUAL "STATIC_LIBRARY" OR NOT rel MATCHES "^(app|modules|qml|tools)(/|$)")
      continue()
    endif()
    lumaret_layer_of(${target} layer)
    list(FIND LUMARET_LAYERS "${layer}" rank)
    lumaret_linked_libraries(${target} chains)
    foreach(entry IN LISTS chains)
      string(REPLACE "|" ";" entry "${entry}")
      list(GET entry 0 link)
      list(GET entry 1 chain)
      lumaret_layer_of(${link} link_layer)
      if(layer STREQUAL "tool")
        get_target_property(link_dir ${link} SOURCE_DIR)
        file(RELATIVE_PATH link_rel ${PROJECT_SOURCE_DIR} ${link_dir})
        if(NOT link_rel MATCHES "${LUMARET_TOOL_LINKS_ALLOWED_FROM}")
          string(APPEND faults "\n  tool library ${target} links ${link} of ${link_rel}: ${chain}")
        endif()
      elseif(link_layer STREQUAL "tool")
        string(APPEND faults "\n  library ${target} links tool library ${link}: ${chain}")
      elseif(rank GREATER_EQUAL 0 AND link_layer)
        list(FIND LUMARET_LAYERS ${link_layer} link_rank)
        if(link_rank GREATER rank)
          string(APPEND faults "\n  ${layer} library ${target} links ${link_layer} library ${link}: ${chain}")
        endif()
      endif()
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "A library links a layer above its own, or across the tools' border:${faults}")
  endif()
endfunction()

# Each QML file becomes a C++ source of its own (the ahead-of-time compiled bindings and
# functions), and most of its compile time goes into reading the same QML engine headers. The
# generated sources keep everything in a namespace of their own file, so they are compiled eight
# to a translation unit: a quarter of the processor time, same code.
function(lumaret_group_qml_cache)
  lumaret_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(uri ${target} QT_QML_MODULE_URI)
    if(NOT uri)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(index 0)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "/\\.rcc/qmlcache/.*_(qml|js|mjs)\\.cpp$")
        continue()
      endif()
      math(EXPR group "${index} / 8")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP qmlcache${group})
      math(EXPR index "${index} + 1")
    endforeach()
    if(index GREATER 1)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
  endforeach()
endfunction()
