#pragma once
// The export's rows of the P25 and signalling sections: label tables for
// the label-and-value sections, and the cells of the table sections. Each
// Source is what one section loaded from the image.
#include <cstdint>
#include <string>
#include <vector>

#include "model/AniSetting.h"
#include "model/DtmfCodeList.h"
#include "model/DtmfData.h"
#include "model/DtmfSetting.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "report/LabelRows.h"

class P25SystemRecord;
class P25TalkGroup;
class SelTone;
class ToneFreqTables;
class ToneSystem;
class ToneDecode;
class ToneEncode;
class ToneEncodes;
class ToneCommon1;
class ToneCommon2;
class ToneTiming;

namespace report {

using CsvCells = std::vector<std::string>;

// The summary fields the signalling rows test.
struct CsvSignalKind {
  int productType = 0;
  int lcdType = 0;
  int modelVariant = 0;
  int signallingFamily = 1;
  bool Handheld() const { return productType != 0; }
};

struct CsvP25Global {
  const P25SystemRecord& record;
  int idDisplayFormat;  // 0 HEX, 1 DEC
};
LabelRows<CsvP25Global> CsvP25GlobalRows();
// A paging list's entry row; number is the running "Grp" number.
CsvCells CsvTalkGroupCells(const P25TalkGroup& entry, int number, int idDisplayFormat);

LabelRows<CsvSignalKind> CsvSignallingTypeRows();

// The ten cells of selectable-tone row k of both tables.
CsvCells CsvSelToneCells(int k, const SelTone& first, const SelTone& second, const NonStdDcs& dcs,
                         bool handheld);

LabelRows<AniSetting> CsvAniRows();

struct CsvDtmf {
  const DtmfSetting& setting;
  CsvSignalKind kind;
};
LabelRows<CsvDtmf> CsvDtmfSettingRows();
LabelRows<DtmfCodeList> CsvDtmfCodeRows();
LabelRows<PagingCodeBuffer> CsvPagingCodeRows();

struct CsvNonStdDcs {
  const NonStdDcs& dcs;
  bool handheld;
};
LabelRows<CsvNonStdDcs> CsvNonStdDcsRows();
LabelRows<NonStdCtcss> CsvNonStdCtcssRows();

LabelRows<ToneFreqTables> Csv2ToneTableRows();

CsvCells Csv2ToneSystemHeader();
CsvCells Csv2ToneSystemCells(int k, const ToneSystem& system);

// The 2-tone frequencies by tone code, in 0.1 Hz.
struct CsvToneFreqs {
  int tenths[16] = {};
};
CsvCells Csv2ToneDecodeHeader(bool handheld);
CsvCells Csv2ToneDecodeCells(int k, const ToneDecode& entry, const CsvToneFreqs& freqs,
                             const CsvSignalKind& kind);
LabelRows<ToneCommon2> Csv2ToneDecodeCommonRows();

bool HasFirstTone(const ToneEncode& entry);
CsvCells Csv2ToneEncodeHeader();
CsvCells Csv2ToneEncodeCells(int k, const ToneEncode& entry, const CsvToneFreqs& freqs,
                             const CsvSignalKind& kind);
struct Csv2ToneEncodeTiming {
  const ToneEncodes& encodes;
  const ToneCommon1& common1;
  const ToneCommon2& common2;
  const ToneTiming& timing;
};
LabelRows<Csv2ToneEncodeTiming> Csv2ToneEncodeTimingRows();
// "ENC No.%-2d" of call c's encode entry, or of the entry the 2-Tone
// Encode screen shows for it when its own has no tone.
std::string Csv2ToneCallText(const Csv2ToneEncodeTiming& source, int call);

}  // namespace report
