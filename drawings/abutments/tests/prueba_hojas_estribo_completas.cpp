// A whole geometry run of the two-abutment project (abutment 1 EC1 on a footing, abutment 2 EAB
// on piles, box-girder deck): every abutment gets its six sheets — front elevation, wing walls,
// plan, setting-out tables, section 1-1 and bearings — side by side 100 apart from x = 0, one row
// per abutment (abutment 2 100 below), in a DXF that the reader audits clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

class HojasEstriboCompletas : public PruebaHojasEstribo {
 protected:
  // The DXF layer a logical layer is written on with the current settings.
  std::string capa_completas(const std::string& logica) {
    TArchivoTexto f;
    crea_archivo(f, sistema("capa_completas.tmf"));
    Reg_AtribDXF a;
    a.Capa = logica;
    escribe_linea_dxf(f, a, 0, 0, 0, 1, 1, 0);
    f.cierra();
    return a.Capa;
  }
};

// What one sheet of one abutment holds: entities by DXF type and layer.
struct hoja_completa {
  std::map<std::string, int> por_tipo;
  std::map<std::string, std::map<std::string, int>> por_capa;  // layer -> type -> count
  int total = 0;
  int cuenta(const std::string& capa, const std::string& tipo) const {
    const auto c = por_capa.find(capa);
    if (c == por_capa.end()) return 0;
    const auto t = c->second.find(tipo);
    return t == c->second.end() ? 0 : t->second;
  }
};

TEST_F(HojasEstriboCompletas, SixSheetsOfEachAbutmentInACleanDrawing) {
  const auto dxf = corre_geometria_hojas(cuerpo_hojas("EC1", 1, "DIR", 1),
                                         cuerpo_hojas("EAB", 2, "PIL", 2), true);
  ASSERT_TRUE(std::filesystem::exists(dxf));
  // No sheet was left out for its data.
  for (const std::string& l : memo_estribos)
    EXPECT_EQ(l.find(" no dibujad"), std::string::npos) << l;

  // Each entity goes to its abutment's row (by the y of its first point) and to the sheet whose
  // 100-wide band holds its x (notes left of the first sheet belong to it).
  std::array<std::array<hoja_completa, 6>, 3> hojas{};
  std::map<std::string, int> leidas;
  const std::set<std::string> tipos = {"LINE", "TEXT", "CIRCLE", "ARC"};
  for (const auto& e : lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("obra-Est.dxf")))) {
    if (!tipos.count(e.tipo)) continue;
    ++leidas[e.tipo];
    const int fila = e.y1 > -50.0 ? 1 : 2;
    const int banda = std::clamp(static_cast<int>(std::floor(e.x1 / 100.0)), 0, 5);
    hoja_completa& h = hojas[fila][banda];
    ++h.por_tipo[e.tipo];
    ++h.por_capa[e.capa][e.tipo];
    ++h.total;
  }

  const std::string contorno = capa_completas("CONTORNO"), cotas = capa_completas("COTAS"),
                    notas = capa_completas("NOTAS"), neoprenos = capa_completas("NEOPRENOS");
  const char* nombres[6] = {"front elevation", "wing walls", "plan",
                            "tables",          "section",    "bearings"};
  for (int fila = 1; fila <= 2; ++fila) {
    for (int s = 0; s < 6; ++s) {
      const hoja_completa& h = hojas[fila][s];
      const std::string caso = "abutment " + std::to_string(fila) + " " + nombres[s];
      EXPECT_GT(h.total, 0) << caso;
      EXPECT_GT(h.por_tipo.count("TEXT"), 0u) << caso;
      // Drawn views: outline (bearings: the pads), dimensions and notes.
      if (s != 3) {
        EXPECT_GT(h.cuenta(s == 5 ? neoprenos : contorno, "LINE"), 0) << caso;
        EXPECT_GT(h.cuenta(cotas, "LINE") + h.cuenta(cotas, "TEXT"), 0) << caso;
        EXPECT_GT(h.cuenta(notas, "TEXT"), 0) << caso;
      }
    }
  }
  // The section of each: the outline with its break line, strip, waterproofing and slab-end lines
  // (38), EAB's broken front face (+1) and its row of two piles (5 lines each); the notes' 16 texts
  // and the drain pipe.
  EXPECT_EQ(hojas[1][4].cuenta(contorno, "LINE"), 38);
  EXPECT_EQ(hojas[2][4].cuenta(contorno, "LINE"), 39 + 2 * 5);
  for (int fila = 1; fila <= 2; ++fila) {
    EXPECT_EQ(hojas[fila][4].cuenta(notas, "TEXT"), 16) << fila;
    EXPECT_EQ(hojas[fila][4].cuenta(notas, "CIRCLE"), 1) << fila;
  }

  const AuditoriaDxf a = audita_dxf(dxf);
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  // The reader keeps every entity the drawing holds.
  for (const auto& [tipo, n] : leidas) EXPECT_EQ(a.cuenta(tipo), n) << tipo;
  for (const std::string& capa : {contorno, cotas, notas, neoprenos})
    EXPECT_TRUE(a.capas_usadas.count(capa) > 0) << capa;
}

}  // namespace
