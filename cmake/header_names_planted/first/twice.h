// shares its name with second/deeper/twice.h: flagged
#pragma once
