option(LUMAGLADE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1")

include_directories("${PROJECT_SOURCE_DIR}")

# Without contraction, a seeded run gives the same numbers on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-Wl,--as-needed)

if(LUMAGLADE_SANITIZE)
    # The optimiser's flow warnings give false alarms on instrumented code.
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-error)
    add_link_options(-fsanitize=address,undefined -rdynamic)
    add_library(sanitizer_support STATIC cmake/SanitizerSupport.cpp)
    link_libraries("$<LINK_LIBRARY:WHOLE_ARCHIVE,sanitizer_support>")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
