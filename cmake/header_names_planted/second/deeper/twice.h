// shares its name with first/twice.h: flagged
#pragma once
