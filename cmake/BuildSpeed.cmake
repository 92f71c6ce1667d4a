# Compile-time settings applied once every target exists (included at the end
# of the top-level CMakeLists.txt):
# - Precompiled headers for the libraries and programs. Most of a translation
#   unit's time here is spent parsing Qt's and the standard library's headers
#   again, so every such target of three or more C++ files gets a precompiled
#   header holding the ones it can reach through what it links. clang-tidy
#   (scripts/tidy) parses the library files without them, so a missing
#   #include still fails there.
# - Test files compiled eight to a translation unit (CMake's unity build) and
#   at -O0. Each test file parses Qt's and GoogleTest's headers and then
#   instantiates GoogleTest's templates: together they are parsed and
#   instantiated once. Optimising the test code itself took half its compile
#   time; the libraries under test keep the build type's optimisation. Names
#   in a test file's anonymous namespace must therefore differ from those of
#   the other files of its binary; shared helpers go in the directory's
#   support header.

set(TT_PCH_STD <algorithm> <array> <cstdint> <functional> <memory> <optional> <string>
    <string_view> <utility> <vector>)
set(TT_PCH_QTCORE <QString> <QStringList> <QList> <QObject> <QCoreApplication> <QEvent>)
set(TT_PCH_QTGUI <QColor> <QFont> <QKeyEvent> <QMouseEvent> <QPainter> <QImage>)
set(TT_PCH_QTWIDGETS <QWidget> <QApplication> <QLineEdit> <QPushButton> <QStyle>)

# Collects in <out> every target reachable from <target> through its link
# libraries (direct and interface).
function(_tt_link_closure target out)
    set(_seen "")
    set(_todo ${target})
    while(_todo)
        list(POP_FRONT _todo _t)
        if(NOT TARGET ${_t} OR _t IN_LIST _seen)
            continue()
        endif()
        list(APPEND _seen ${_t})
        get_target_property(_aliased ${_t} ALIASED_TARGET)
        if(_aliased)
            list(APPEND _todo ${_aliased})
        endif()
        get_target_property(_type ${_t} TYPE)
        set(_links "")
        if(NOT _type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(_l ${_t} LINK_LIBRARIES)
            if(_l)
                list(APPEND _links ${_l})
            endif()
        endif()
        get_target_property(_l ${_t} INTERFACE_LINK_LIBRARIES)
        if(_l)
            list(APPEND _links ${_l})
        endif()
        foreach(_item ${_links})
            # $<LINK_ONLY:x> and other generator expressions: take the name inside.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _item "${_item}")
            if(NOT _item MATCHES "^\\$<")
                list(APPEND _todo ${_item})
            endif()
        endforeach()
    endwhile()
    set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(_tt_directory_targets dir out)
    get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(_sub ${_subdirs})
        _tt_directory_targets(${_sub} _more)
        list(APPEND _targets ${_more})
    endforeach()
    set(${out} ${_targets} PARENT_SCOPE)
endfunction()

function(tt_apply_build_speed)
    _tt_directory_targets(${PROJECT_SOURCE_DIR} _targets)
    foreach(_t ${_targets})
        get_target_property(_type ${_t} TYPE)
        if(NOT _type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(_dir ${_t} SOURCE_DIR)
        file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_dir})
        if(_rel MATCHES "^tests(/|$)")
            target_compile_options(${_t} PRIVATE -O0)
            set_target_properties(${_t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
            # A GoogleTest fixture from an anonymous namespace of an included
            # file is what a unity build is; GCC would warn at every test.
            target_compile_options(${_t} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
            continue()
        endif()

        get_target_property(_sources ${_t} SOURCES)
        list(FILTER _sources INCLUDE REGEX "\\.cpp$")
        list(LENGTH _sources _count)
        if(_count LESS 3)
            continue()
        endif()
        _tt_link_closure(${_t} _links)
        set(_headers ${TT_PCH_STD})
        if(Qt6::Core IN_LIST _links)
            list(APPEND _headers ${TT_PCH_QTCORE})
        endif()
        if(Qt6::Gui IN_LIST _links)
            list(APPEND _headers ${TT_PCH_QTGUI})
        endif()
        if(Qt6::Widgets IN_LIST _links)
            list(APPEND _headers ${TT_PCH_QTWIDGETS})
        endif()
        target_precompile_headers(${_t} PRIVATE ${_headers})
        # What ccache needs to cache compilations that use the header.
        target_compile_options(${_t} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>
                               "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
    endforeach()
endfunction()
