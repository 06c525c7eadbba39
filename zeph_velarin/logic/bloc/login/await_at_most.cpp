#include "logic/bloc/login/await_at_most.h"
