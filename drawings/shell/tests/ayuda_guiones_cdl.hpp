// The drawing lines of a CDL script counted by the DXF entity each one becomes, and the check that
// a translated drawing holds exactly those entities: what the drawing programs' tests use to see
// that no line of their scripts is lost on the way to the DXF file.
//
//   if (!comprueba_traduccion_cdl(host("obra-A1.CDL"), host("obra-A1.dxf")))
//     GTEST_SKIP() << "python3-ezdxf no está instalado";
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

// The script's drawing lines by DXF entity type. A line counts when it starts (column 1) with a
// command word, which is upper case (the translator takes "line" for no command); a word that is neither a drawing kind nor a frame or comment line is counted under
// "?" + the word, so that a kind the translator does not know shows as a difference.
inline std::map<std::string, int> entidades_guion_cdl(const std::filesystem::path& cdl) {
  static const std::map<std::string, std::string> kDibujo = {
      {"LINE", "LINE"},     {"TEXT", "TEXT"},     {"CIRCLE", "CIRCLE"},
      {"LEADER", "LEADER"}, {"ARC", "ARC"},       {"POINT", "POINT"},
      {"SPLINE", "SPLINE"}, {"POLYLINE", "LWPOLYLINE"}};
  static const std::set<std::string> kSinDibujo = {"PROMPT", "VIEW", "REM",
                                                   "AUTO",   "REDRAW", "ARRAY"};
  std::map<std::string, int> n;
  std::ifstream f(cdl, std::ios::binary);
  for (std::string l; std::getline(f, l);) {
    if (l.empty() || !std::isupper(static_cast<unsigned char>(l[0]))) continue;
    const std::string palabra = l.substr(0, l.find_first_of(" \r"));
    if (const auto it = kDibujo.find(palabra); it != kDibujo.end()) {
      ++n[it->second];
    } else if (!kSinDibujo.count(palabra)) {
      ++n["?" + palabra];
    }
  }
  return n;
}

// The texts of the TEXT entities of a translated DXF, in file order, in UTF-8 (the file is
// Windows-1252): the value of group 1 in each entity that group 0 opens as TEXT.
inline std::vector<std::string> textos_dxf_cdl(const std::filesystem::path& dxf) {
  std::ifstream f(dxf, std::ios::binary);
  std::vector<std::string> lineas;
  for (std::string l; std::getline(f, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
  }
  std::vector<std::string> textos;
  bool en_texto = false;
  for (std::size_t k = 0; k + 1 < lineas.size(); k += 2) {
    const std::string codigo = lineas[k].substr(lineas[k].find_first_not_of(' '));
    if (codigo == "0") en_texto = lineas[k + 1] == "TEXT";
    else if (en_texto && codigo == "1") textos.push_back(cp1252_a_utf8(lineas[k + 1]));
  }
  return textos;
}

// Audits the DXF translated from `cdl` and compares its entities, type by type, with the script's
// drawing lines. False when there is no DXF reader (nothing checked: the caller skips).
inline bool comprueba_traduccion_cdl(const std::filesystem::path& cdl,
                                     const std::filesystem::path& dxf) {
  const AuditoriaDxf a = audita_dxf(dxf);
  if (!a.disponible) return false;
  EXPECT_TRUE(a.limpio()) << dxf << "\n" << a.informe;
  EXPECT_EQ(a.entidades, entidades_guion_cdl(cdl)) << cdl;
  return true;
}
