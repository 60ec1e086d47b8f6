# Project-wide compile options: warnings (as errors by default) and the
# optional sanitizer instrumentation used by ./test's second pass.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
if(QD_WERROR)
  add_compile_options(-Werror)
endif()
if(QD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
