#pragma once
// The welded I girder of the ULS tests: bottom flange (part 1, z 0 to tf), web (part 2, z tf to
// h - tf), top flange (part 3, z h - tf to h), centred on y = 0, z downwards, units m and kPa. By
// default h 400, b 200, tw 6, tf 10 mm of S355 (elastic-plastic law 1, E 200 GPa, eps_u 0.1,
// named "S<fy>"), every part a slender plate with its thickness and width. The options build
// what the tests differ in: another steel, no web, parts that are not plates, the plate's free
// widths (web b1 = hw - 2 r with r as inner thickness and free width, flanges c1 = c2 =
// (b - tw - 2 r) / 2 with tw + 2 r as inner thickness; r the root radius of a rolled section, 0
// for a welded one), a solid part beside the girder, and outlines that start along their long
// side.

#include <filesystem>
#include <string>

#include "common/ruta.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace prueba_secciones {

struct SeccionI {
  double h = 400, b = 200, tw = 6, tf = 10;  // mm
  double r = 0;                              // mm, root radius of a rolled section
  double fy = 355;                           // MPa
  bool con_alma = true;
  bool chapas = true;          // parts marked as plates of the law's steel
  bool anchos_libres = false;  // b1 of the web, c1, c2 and inner thickness of the flanges
  // Outlines: false, the closed rectangles of anade_rectangulo; true, each flange run along +y
  // from its corner of smallest y and z, the web run downwards from its top-left corner.
  bool lado_largo = false;
  std::string maciza;  // when given, a 20 x 20 mm solid part of this material at y = b, z = 0
};

// Law 1 and the girder's parts added to `s`.
inline void anade_i_soldada(TSeccion& s, const SeccionI& o = {}) {
  ecuacion_constitutiva& ley = s.materiales.leyes[1];
  prueba_motor::ley_acero(ley, 2e8, o.fy * 1000.0, 0.1);
  ley.resistencia = o.fy * 1000.0;
  ley.nombre = "S" + std::to_string(static_cast<int>(o.fy));
  const double h = o.h / 1000, b = o.b / 1000, tw = o.tw / 1000, tf = o.tf / 1000,
               r = o.r / 1000, hw = h - 2 * tf;
  for (int i = 0; i < 3; ++i) {
    const bool alma = i == 1;
    if (alma && !o.con_alma) continue;
    const double z0 = i == 0 ? 0.0 : h - tf;
    parte& p =
        !o.lado_largo
            ? (alma ? prueba_seccion::anade_rectangulo(s, 1, -tw / 2, tf, tw, hw)
                    : prueba_seccion::anade_rectangulo(s, 1, -b / 2, z0, b, tf))
            : (alma ? prueba_seccion::anade_parte(s.datos, u'X', 1,
                                                  {{-tw / 2, tf + hw}, {-tw / 2, tf}, {tw / 2, tf},
                                                   {tw / 2, tf + hw}, {-tw / 2, tf + hw}})
                    : prueba_seccion::anade_parte(s.datos, u'X', 1,
                                                  {{-b / 2, z0}, {b / 2, z0}, {b / 2, z0 + tf},
                                                   {-b / 2, z0 + tf}, {-b / 2, z0}}));
    if (!o.chapas) continue;
    p.es_chapa = true;
    p.chapa_compacta = false;
    p.material = ley.nombre;
    p.chapa_e1 = alma ? tw : tf;
    p.chapa_bt = alma ? hw : b;
    if (!o.anchos_libres) continue;
    if (alma) {
      p.chapa_eint1 = r;
      p.chapa_b1 = hw - 2 * r;
      p.chapa_ancho_libre = r;
    } else {
      p.chapa_c1 = p.chapa_c2 = (b - tw - 2 * r) / 2;
      p.chapa_eint1 = tw + 2 * r;
    }
  }
  if (!o.maciza.empty())
    prueba_seccion::anade_rectangulo(s, 1, b, 0.0, 0.02, 0.02).material = o.maciza;
}

// The girder as its section file gives it back: its law (specific weight 78.5) written to
// obra/Materiales, the section named `nombre` (type "GEN", as the handbook writes its own
// sections) written to obra/Secciones/<nombre>.SEC
// and read from there. Both folders must exist.
inline void escribe_y_lee_i_soldada(TSeccion& s, const std::filesystem::path& obra,
                                    const std::string& nombre, const SeccionI& o = {}) {
  s.materiales.carpeta = ruta_sistema(obra / "Materiales") + "\\";
  anade_i_soldada(s, o);
  s.materiales.leyes[1].peso_especifico = 78.5;
  s.materiales.EscribeMaterial(1);
  s.datos.nombre = nombre;
  s.datos.tipo = "GEN";
  s.carpeta_seccion = ruta_sistema(obra / "Secciones") + "\\";
  s.nombre_archivo = nombre + ".SEC";
  s.EscribeSeccionGolt(false, false);
  s.LeeArchivoSec(true, "", false, true);
}

}  // namespace prueba_secciones
