// The board's templates, by the file that builds them.
#pragma once

void RegisterBoosterDecorations();
void RegisterCreatureDecorations();
void RegisterPopEffects();
void RegisterCrashEffects();
