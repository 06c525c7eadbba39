# Text inputs, search bars, the captcha view, dialogs, the window app bar and small layout views.
# Included from this folder's CMakeLists.txt; kept apart so that each part of the toolkit lists
# its own files.
target_sources(ui PRIVATE
  app_bar.cpp app_bar.h
  app_window_service.cpp app_window_service.h
  basic_dialog.cpp basic_dialog.h
  confirm_widget.cpp confirm_widget.h
  dialog_presenters.cpp dialog_presenters.h
  dialog_route.cpp dialog_route.h
  dialog_services.cpp dialog_services.h
  layout_utilities.cpp layout_utilities.h
  marquee_text.cpp marquee_text.h
  multi_line_input.cpp multi_line_input.h
  network_lost_dialog.cpp network_lost_dialog.h
  search_bars.cpp search_bars.h
  setting_frame.cpp setting_frame.h
  shake_widget.cpp shake_widget.h
  verification_code_widget.cpp verification_code_widget.h
  voice_detail_toggle.cpp voice_detail_toggle.h
  web_view_service_v2.cpp web_view_service_v2.h
  caps_lock_source.cpp caps_lock_source.h
  input_character_limitation.cpp input_character_limitation.h
  input_field.cpp input_field.h
  input_formatter.cpp input_formatter.h
  password_inputs.cpp password_inputs.h
  phone_inputs.cpp phone_inputs.h
  prompt_dialog.cpp prompt_dialog.h
  single_line_input.cpp single_line_input.h
  text_editing_controller.cpp text_editing_controller.h
  text_field_menu_hook.cpp text_field_menu_hook.h
  text_input_frame.cpp text_input_frame.h
  text_length.cpp text_length.h
  under_line_input.cpp under_line_input.h
  x11_caps_lock_source.cpp x11_caps_lock_source.h)

target_link_libraries(ui PUBLIC QCoro6::Core PRIVATE platform)

wendro_add_tests(ui_inputs_tests
  SOURCES input_formatter_test.cpp text_inputs_test.cpp dialogs_test.cpp window_and_effects_test.cpp
  LIBRARIES ui Qt6::Test)
