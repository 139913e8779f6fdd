#pragma once

// Registers the templates "OptOutAds", "TOSKor" and "TOSWorld". The game itself opens none of them.
void RegisterConsentTemplates();
