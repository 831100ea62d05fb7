# font_specimen: every built-in font drawn into one enlarged PNG.
add_executable(font_specimen ${CMAKE_CURRENT_SOURCE_DIR}/font_specimen.cpp)
target_link_libraries(font_specimen PRIVATE quorrel::renderer quorrel_rgba_canvas)
quorrel_set_warnings(font_specimen)
