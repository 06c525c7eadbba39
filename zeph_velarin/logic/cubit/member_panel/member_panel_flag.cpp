#include "logic/cubit/member_panel/member_panel_flag.h"
