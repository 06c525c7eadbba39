#include "ui/routes/router_session_source.h"
