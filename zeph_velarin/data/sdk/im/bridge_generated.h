#pragma once
// The binding to the native messaging library: the operations class and the two layers
// below it (argument encoders and native entry points), with the run time they use.

#include "data/sdk/im/bridge_runtime.h"
#include "data/sdk/im/corvane_impl.h"
#include "data/sdk/im/corvane_platform.h"
#include "data/sdk/im/corvane_records.h"
#include "data/sdk/im/corvane_wire.h"
#include "data/sdk/im/engine_stream.h"
#include "data/sdk/im/wire_structs.h"
