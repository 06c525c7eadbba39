// its name alone, though it differs from first/twice.h by one letter: fine
#pragma once
