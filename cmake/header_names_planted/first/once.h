// its name alone: fine
#pragma once
