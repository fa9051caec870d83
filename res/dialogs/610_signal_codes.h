#pragma once
// Ids of the signalling-type, non-standard tone, MDC1200, ANI, DTMF and
// paging-code screens (610_signal_codes.inc): templates, controls and the
// strings they use.

// --- Signalling Type ---------------------------------------------------------------------
constexpr int IDD_SIGNALLING_TYPE = 218;
constexpr int IDC_SIGNALLING_TYPE_LIST = 5901;
constexpr int IDC_SIGNALLING_TYPE_LABEL = 5903;
