# font_sheet: every built-in font drawn into one enlarged PNG.
add_executable(font_sheet ${CMAKE_CURRENT_SOURCE_DIR}/font_sheet.cpp)
target_link_libraries(font_sheet PRIVATE quorrel::renderer quorrel_rgba_canvas)
quorrel_set_warnings(font_sheet)
