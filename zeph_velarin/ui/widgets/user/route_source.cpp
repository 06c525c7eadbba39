#include "ui/widgets/user/route_source.h"
