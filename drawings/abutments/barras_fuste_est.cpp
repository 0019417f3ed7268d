// The shaft bars of EAB and SAB bodies: the stirrups of the columns, drawn as rectangles about the
// base point (20, 20), and the vertical bars of the side and of the front and back faces, whose
// distribution lines are lengths along the column section.

#include "drawings/abutments/barras_fuste_est.hpp"

#include <cmath>
#include <tuple>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/barras_zapata_est.hpp"
#include "drawings/abutments/contornos_alzado_estribo.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using ListaFuste = std::vector<std::string>;

std::string linea_fuste(const ListaFuste& items) { return linea_geometria_est('1', items); }

// An a × b rectangle with a corner at (20, 20), traced once and continued over its first two
// sides.
std::string estribo_fuste(double a, double b) {
  const double x = 20.0 - a;
  const double y = 20.0 - b;
  return linea_fuste({punto_relativo_barra_est(20.0, 20.0), punto_relativo_barra_est(x, 20.0),
                      punto_relativo_barra_est(x, y), punto_relativo_barra_est(20.0, y),
                      punto_relativo_barra_est(20.0, 20.0), punto_relativo_barra_est(x, 20.0),
                      punto_relativo_barra_est(x, y)});
}

// Two equal steps of `longitud` (a text) at angle 0: the distribution length of vertical bars.
std::string longitud_fuste(const std::string& longitud) {
  const std::string paso = texto_barra_est(longitud + ">0", false);
  return linea_fuste({paso, paso});
}

// The placeholder final polyline with the anchorage `a` in place of its two long steps.
std::string anclado_fuste(double a1, double a2) {
  return linea_fuste({texto_barra_est("0.00 0.00"), texto_barra_est("0.00 0.00"),
                      texto_barra_est(formatea_general(a1) + ">0.00"),
                      texto_barra_est(formatea_general(a2) + " 0.00"),
                      texto_barra_est("0.00 0.00")});
}

bloque_barras_est bloque_fuste(const std::string& nombre, const grupo_barras& item,
                               const char* cara) {
  bloque_barras_est b;
  b.etiqueta = "armadura_fuste." + nombre;
  b.item = item;
  b.cara = cara;
  b.lado_inicial = '+';
  b.lado_final = '-';
  return b;
}

// The stirrup hooks of the group at `posicion`: one hook-length call per hook.
std::string patillas_cercos_fuste(const grupo_barras& item, int posicion) {
  const std::string nombre = entero_a_texto(posicion);
  const double h1 = obten_longitud_patilla(item.PHI1, item.L, nombre);
  const double h2 = obten_longitud_patilla(item.PHI1, item.L, nombre);
  return linea_patillas_est(h1, 345.0, h2, 315.0);
}

// The hooks at the foot of the vertical bars, into the footing: 2 × A, 90, then A (EAB side bars)
// or 2 × A (every other case), 0.
std::string patillas_pie_fuste(const grupo_barras& item, const char* cara, bool segunda_doble) {
  const double a1 = lee_anclaje_estribo(item.PHI1, cara);
  const double a2 = lee_anclaje_estribo(item.PHI1, cara);
  return linea_patillas_est(2.0 * a1, 90.0, segunda_doble ? 2.0 * a2 : a2, 0.0);
}

}  // namespace

void escribe_barras_fuste_est(salida_barras_est& salida, const datos_geometria& geometria,
                              const Ptos& puntos, datos_ARMADURA& armadura) {
  const bool eab = geometria.tipo == "EAB";
  const bool sab = geometria.tipo == "SAB";
  if (!eab && !sab) return;

  // NF, SF and CF as the sheets read them (NF a whole number, "3.000" taken as 3); Bs and Bi must
  // be numbers too. Any other text leaves the shaft out.
  const std::string aviso = "Armadura del fuste no generada: ";
  datos_columnas col;
  if (!lee_columnas_estribo(geometria, aviso, col)) return;
  double Bs = 0.0, Bi = 0.0;
  for (const auto& [nombre, texto, valor] :
       {std::tuple<const char*, const std::string&, double&>{"Bs", geometria.Bs, Bs},
        {"Bi", geometria.Bi, Bi}}) {
    if (!convierte_real(recorta(texto), valor)) {
      escribe_mensaje_menu(aviso + nombre + " no es un número (" + texto + ")");
      return;
    }
  }
  const std::string& izquierda = armadura.tipo_aleta_izquierda;
  if (!tipo_aleta_conocido_est(izquierda)) {
    escribe_mensaje_menu(aviso + "tipo de aleta izquierda \"" + izquierda + "\" no contemplado");
    return;
  }
  const double CF = col.CF;
  const int NF = col.NF;

  const PuntosBarrasEst p(puntos);
  const std::string marcador = linea_marcador_est('1');
  const std::string sin_patillas = linea_patillas_est(0.0, 0.0, 0.0, 0.0);
  // The bar shapes: down the column edge at 1033 or 1041 to the level of 1016 and one more metre,
  // and through points 410 and 407 of the section.
  const auto vertical_en = [&](int k) {
    return linea_fuste({p.P(k, 1.0), p.P(k), p.XY(k, 1016), p.XY(k, 1016, 0.0, -1.0)});
  };
  const std::string vertical_pie =
      linea_fuste({p.P(410, 0.0, 1.0), p.P(410), p.XY(410, 407), p.P(407)});
  auto& f = armadura.armadura_fuste;

  // Stirrups.
  {
    f[3].VECES = NF;
    bloque_barras_est b = bloque_fuste("cercos", f[3], "INF");
    if (eab) {
      b.grupos.push_back({linea_fuste({p.P(1025), p.P(1026), p.P(1026), p.P(1025)}),
                          estribo_fuste(CF, Bs), estribo_fuste(CF, Bi),
                          patillas_cercos_fuste(f[3], salida.posicion)});
    } else {
      b.grupos.push_back({linea_fuste({p.P(1033), p.P(1041), p.P(1041), p.P(1033)}),
                          estribo_fuste(CF, Bs), estribo_fuste(CF, Bs),
                          patillas_cercos_fuste(f[3], salida.posicion)});
      b.grupos.push_back(
          {linea_fuste({p.P(1041), p.XY(1041, 1016), p.XY(1041, 1026), p.P(1041)}),
           estribo_fuste(CF, Bs), estribo_fuste(CF, Bi),
           patillas_cercos_fuste(f[3], salida.posicion + 1)});
    }
    escribe_bloque_barras_est(salida, b);
  }

  // Side vertical bars, on both sides of the shaft.
  {
    const char* cara = eab ? "INF" : "SUP";
    f[1].VECES = 2 * NF;
    bloque_barras_est b = bloque_fuste("v_laterales", f[1], cara);
    b.grupos.push_back({longitud_fuste(geometria.Bs), vertical_en(1033), marcador, sin_patillas});
    const double a1 = lee_anclaje_estribo(f[1].PHI1, cara);
    const double a2 = lee_anclaje_estribo(f[1].PHI1, cara);
    b.grupos.push_back({longitud_fuste(formatea_general(std::abs(Bs - Bi))),
                        vertical_en(eab ? 1033 : 1041), anclado_fuste(a1, a2), sin_patillas});
    b.grupos.push_back({longitud_fuste(geometria.Bi), vertical_pie, marcador,
                        patillas_pie_fuste(f[1], cara, sab)});
    escribe_bloque_barras_est(salida, b);
  }

  // Front and back vertical bars.
  {
    f[2].VECES = NF;
    bloque_barras_est b = bloque_fuste("v_antpost", f[2], "SUP");
    b.grupos.push_back({longitud_fuste(geometria.CF), vertical_en(1033), marcador, sin_patillas});
    const std::string junto_aleta =
        izquierda == "MVL"
            ? linea_fuste({p.P(47, 0.0, -1.0), p.P(47), p.P(69), p.P(48), p.P(48, -1.0)})
            : linea_fuste({p.P(48, 0.0, -1.0), p.P(48), p.P(69), p.P(49), p.P(49, -1.0)});
    b.grupos.push_back(
        {longitud_fuste(formatea_general(std::abs(CF))), junto_aleta, marcador, sin_patillas});
    for (int g = 0; g < 2; ++g)
      b.grupos.push_back({longitud_fuste(geometria.CF), vertical_pie, marcador,
                          patillas_pie_fuste(f[2], "SUP", sab)});
    escribe_bloque_barras_est(salida, b);
  }
}
