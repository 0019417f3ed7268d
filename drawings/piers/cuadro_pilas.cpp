// The pier setting-out table.

#include "drawings/piers/cuadro_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"

namespace {

// The extents along x and along y of section type t's outline, as the views build it.
void extension_seccion_cuadro_pilas(int s, int t, double& ancho_x, double& ancho_y) {
  // Zeros go back whenever the outline ends up without points, so the caller can print the result
  // without testing for failure.
  ancho_x = 0.0;
  ancho_y = 0.0;
  const int tipo = tipo_fuste_seccion(t);
  int n = puntos_contorno_seccion(t);
  // The point count is checked before any generator fills p, whose room is kMaxPuntosContorno
  // points.
  comprueba_limite_pila(s, "puntos del contorno", n, kMaxPuntosContorno);
  PuntosContornoPilas p;
  if (tipo == 0) {
    genera_contorno_fuste_circular(t, n, p);
  } else if (tipo == 1) {
    contorno_rectangular_seccion(t, p);
  } else if (tipo == 2) {
    // The polygonal outline reports its own number of points, which replaces the count read above;
    // the extremes below must run over the points really stored.
    n = contorno_poligonal_seccion(t, p);
  }
  if (n < 1) return;
  ancho_x = std::fabs(calcula_x_maxima(n, p) - calcula_x_minima(n, p));
  ancho_y = std::fabs(calcula_y_maxima(n, p) - calcula_y_minima(n, p));
}

std::string real_cuadro_pilas(double v) { return formatea_fijo(v, 3); }

// Writes a text centred in the column that starts at x (nothing for an empty text) and moves x
// past the column.
void celda_cuadro_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& x, double y,
                        double ancho, const std::string& texto) {
  // An empty text draws nothing but x still moves on, which keeps later cells of the row under
  // their headings. Half the spare width goes on each side: in a column 9 wide a text 5 wide
  // starts 2 after the left edge. A text wider than its column overhangs both edges equally.
  if (!texto.empty())
    escribe_texto_cdl_pilas(cdl, texto, atrib, x + (ancho - ancho_texto_pilas(atrib, texto)) / 2,
                            y);
  x += ancho;
}

bool sobre_pilotes_cuadro_pilas(const Reg_FilaReplanteoPila& f) {
  // The same test decides whether the pile data are read and whether the pile cells are written,
  // so both steps agree on a support.
  return f.tipo_cimentacion == 1;
}

// Bearings of a support (those of its first shaft's block; every block holds the same).
int apoyos_fila_cuadro_pilas(const Reg_FilaReplanteoPila& f) {
  // Without shafts no block is filled, so the count is 0.
  return f.num_fustes >= 1 ? f.fustes[1].num_apoyos : 0;
}

// Must equal the number of pile headings and of pile values written in a row, or the vertical
// rules to their right no longer fit the cells.
constexpr int kColumnasPilotesCuadro = 6;

}  // namespace

void dibuja_cuadro_replanteo_pilas(int i, Reg_AtribDXF& atrib, TArchivoTexto& cdl) {
  fija_color_pilas(atrib, 1);
  atrib.Entero3 = 5;
  FilasCuadroPilas filas;
  int num_filas = 0;
  // The steps depend on each other: the rows must be prepared before anything is drawn, and the
  // cells are written before the headings and rules because they yield `pilotes` and W, which
  // those two take as input.
  prepara_cuadro_replanteo_pilas(i, atrib, filas, num_filas);
  Reg_AnchosCuadro anchos;
  anchos_cuadro_replanteo_pilas(atrib, anchos);
  bool pilotes = false;
  double W = 0.0;
  escribe_filas_cuadro_pilas(atrib, anchos, filas, pilotes, W, cdl, num_filas);
  escribe_cabecera_cuadro_pilas(atrib, anchos, filas, pilotes, cdl, num_filas);
  dibuja_lineas_cuadro_pilas(atrib, anchos, filas, pilotes, W, cdl, num_filas);
}

void prepara_cuadro_replanteo_pilas(int i, Reg_AtribDXF&, FilasCuadroPilas& filas,
                                    int& num_filas) {
  const RegistroDIBPIL dibujo = registro_dibpil(i);
  num_filas = dibujo.num_pilas;
  for (int j = 1; j <= num_filas; ++j) {
    Reg_FilaReplanteoPila& f = filas[j];
    // Starting from a blank row matters because several fields are filled only under a condition;
    // those skipped stay at 0 or false.
    f = Reg_FilaReplanteoPila{};
    f.pila = dibujo.pilas[j];
    const int s = f.pila + 1;
    f.X = lee_cota_replanteo_re6_3(s);
    f.Y = lee_cota_replanteo_re6_4(s);
    f.Az = lee_cota_replanteo_re6_5(s);
    f.num_fustes = numero_fustes_pila(s);
    // Checked before the loops below use the count as an index into the shaft tables.
    comprueba_limite_pila(s, "fustes", f.num_fustes, kMaxFustesCuadroPilas);
    f.Zc = cota_cimentacion_pila(s);
    const int k = lee_numero_apoyos_definitivos_pilas(s);
    comprueba_limite_pila(s, "apoyos", k, kMaxApoyosCuadroPilas);
    // The bearing levels are repeated in each shaft's block so that a row can be written from its
    // own block alone.
    for (int r = 1; r <= f.num_fustes; ++r) {
      Reg_FusteReplanteo& b = f.fustes[r];
      b.num_apoyos = k;
      for (int a = 1; a <= k; ++a) b.cota_apoyo[a] = cota_apoyo(s, a);
    }
    // Heights: each shaft under its own bearing, or one shaft under the mean of its bearings.
    for (int r = 1; r <= f.num_fustes; ++r) {
      const Reg_FusteReplanteo& b = f.fustes[r];
      // With as many shafts as bearings, shaft r takes bearing r: a bearing at 12.5 over a
      // foundation at 2.0 gives 10.5. One shaft with bearings at 12.4 and 12.6 uses their mean,
      // 12.5, and also gives 10.5. One shaft with one bearing falls in the first case. In any
      // other combination con_altura stays false.
      if (f.num_fustes == k) {
        f.H[r] = b.cota_apoyo[r] - f.Zc;
        f.con_altura[r] = true;
      } else if (f.num_fustes == 1 && k >= 2) {
        double suma = 0.0;
        for (int a = 1; a <= k; ++a) suma += b.cota_apoyo[a];
        f.H[r] = suma / k - f.Zc;
        f.con_altura[r] = true;
      }
    }
    // Extents of the upper (last) and lower (first) sections; none without sections.
    const int n = numero_secciones_pila(s);
    double d1 = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0;
    if (n >= 1) {
      // The x extent is returned first, so it lands in d3 and d4 and the y extent in d1 and d2.
      // With a single section the upper and lower values are equal.
      extension_seccion_cuadro_pilas(s, tipo_seccion_pila(s, n), d3, d1);
      extension_seccion_cuadro_pilas(s, tipo_seccion_pila(s, 1), d4, d2);
    }
    for (int r = 1; r <= f.num_fustes; ++r) {
      f.fustes[r].D1 = d1;
      f.fustes[r].D2 = d2;
      f.fustes[r].D3 = d3;
      f.fustes[r].D4 = d4;
    }
    // The footing of the first step; a support without steps has no footing sizes.
    if (numero_escalones_zapata(s) >= 1) {
      // Only the first step gives A and B, while C below adds up the depths; without steps A and B
      // remain 0 and are printed as such.
      const RegistroGSZ z = registro_gsz(tipo_escalon_zapata(s, 1));
      f.A = z.dimension_x;
      f.B = z.dimension_y;
    }
    f.C = suma_cotas_sz(s);
    const RegistroPILOTCIM p = registro_pilotcim(s);
    f.tipo_cimentacion = p.tipo_cimentacion;
    if (sobre_pilotes_cuadro_pilas(f)) {
      f.separacion_y = p.separacion_y;
      f.separacion_z = p.separacion_z;
      f.diametro_pilote = p.diametro;
      f.pilotes_y = lee_pilotes_x_pilas(s);
      f.pilotes_z = lee_pilotes_y_pilas(s);
      f.longitud_pilote = calcula_longitud_pilote(s);
    }
  }
}

void anchos_cuadro_replanteo_pilas(const Reg_AtribDXF& atrib, Reg_AnchosCuadro& anchos) {
  const auto ancho = [&](int caracteres) {
    // Widths are measured on a string of blanks with the current text attributes, so the text
    // height and width factor must be final before this call and stay unchanged while the table is
    // drawn.
    return ancho_texto_pilas(atrib, std::string(caracteres, ' '));
  };
  anchos.pila = ancho(5);
  anchos.x = ancho(12);
  anchos.y = ancho(12);
  anchos.az = ancho(9);
  anchos.fuste = ancho(6);
  anchos.otra = ancho(9);
}

void escribe_filas_cuadro_pilas(Reg_AtribDXF& atrib, const Reg_AnchosCuadro& anchos,
                                const FilasCuadroPilas& filas, bool& pilotes, double& W,
                                TArchivoTexto& cdl, int num_filas) {
  const double h = atrib.AlturaTexto;
  // Cells are placed by moving along x only, so the text must be horizontal whatever angle the
  // record held.
  atrib.AnguloTexto = 0.0;
  pilotes = false;
  W = 0.0;
  // The step of 2h per shaft row is repeated in dibuja_lineas_cuadro_pilas; change both together.
  double y = -h;
  for (int j = 1; j <= num_filas; ++j) {
    const Reg_FilaReplanteoPila& f = filas[j];
    const bool sobre_pilotes = sobre_pilotes_cuadro_pilas(f);
    for (int r = 1; r <= f.num_fustes; ++r) {
      const Reg_FusteReplanteo& b = f.fustes[r];
      const bool primera = r == 1;
      // A cell of the support's first row only.
      const auto primera_fila = [&](const std::string& texto) {
        // Later rows of a support get an empty text, which celda_cuadro_pilas turns into a blank
        // cell of full width.
        return primera ? texto : std::string();
      };
      double x = 0.0;
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.pila, primera_fila(std::to_string(f.pila)));
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.x, primera_fila(real_cuadro_pilas(f.X)));
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.y, primera_fila(real_cuadro_pilas(f.Y)));
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.az, primera_fila(real_cuadro_pilas(f.Az)));
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.fuste, std::to_string(r));
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, primera_fila(real_cuadro_pilas(f.Zc)));
      for (int a = 1; a <= b.num_apoyos; ++a)
        celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra,
                           primera_fila(real_cuadro_pilas(b.cota_apoyo[a])));
      // The column is kept even when the height could not be derived; only its text is left out.
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra,
                         f.con_altura[r] ? real_cuadro_pilas(f.H[r]) : std::string());
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, primera_fila(real_cuadro_pilas(f.A)));
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, primera_fila(real_cuadro_pilas(f.B)));
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra,
                         primera_fila(real_cuadro_pilas(std::fabs(f.C))));
      if (sobre_pilotes) {
        // Half of what the footing leaves beyond the outer pile axes. With A = 6 and 3 piles 2
        // apart, the axes span 4 and d = 1. A single pile gives half the footing, whatever the
        // separation.
        const double d = (f.A - (f.pilotes_y - 1) * f.separacion_y) / 2;
        const double g = (f.B - (f.pilotes_z - 1) * f.separacion_z) / 2;
        // The order is that of the headings D, E, F, G, L.Pilote and í.Pilote.
        for (const double v : {d, f.separacion_y, f.separacion_z, g, std::fabs(f.longitud_pilote),
                               f.diametro_pilote})
          celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, primera_fila(real_cuadro_pilas(v)));
      }
      for (const double v : {b.D1, b.D2, b.D3, b.D4})
        celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, real_cuadro_pilas(v));
      // After its last cell x is the right end of the row; the horizontal rules are drawn up to
      // the largest one.
      W = std::max(W, x);
      y -= 2 * h;
    }
    pilotes = sobre_pilotes;
  }
}

void escribe_cabecera_cuadro_pilas(Reg_AtribDXF& atrib, const Reg_AnchosCuadro& anchos,
                                   const FilasCuadroPilas& filas, bool pilotes,
                                   TArchivoTexto& cdl, int num_filas) {
  const double h = atrib.AlturaTexto;
  fija_color_pilas(atrib, 5);
  escribe_texto_cdl_pilas(cdl, "CUADRO REPLANTEO PILAS", atrib, h / 2, 3 * h);
  // Back to colour 1 for the headings, and for the rules drawn afterwards with the same record.
  fija_color_pilas(atrib, 1);
  int m = 0;
  for (int j = 1; j <= num_filas; ++j) m = std::max(m, apoyos_fila_cuadro_pilas(filas[j]));
  const double y = h;
  double x = 0.0;
  celda_cuadro_pilas(cdl, atrib, x, y, anchos.pila, "PILA");
  celda_cuadro_pilas(cdl, atrib, x, y, anchos.x, "X");
  celda_cuadro_pilas(cdl, atrib, x, y, anchos.y, "Y");
  celda_cuadro_pilas(cdl, atrib, x, y, anchos.az, "Az");
  celda_cuadro_pilas(cdl, atrib, x, y, anchos.fuste, "FUSTE");
  celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, "Z1");
  // Z1 is the foundation level, so bearing a is headed Z(a + 1): two bearings give Z2 and Z3.
  for (int a = 1; a <= m; ++a)
    celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, "Z" + std::to_string(a + 1));
  for (const char* t : {"H", "A", "B", "C"}) celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, t);
  if (pilotes)
    for (const char* t : {"D", "E", "F", "G", "L.Pilote", "í.Pilote"})
      celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, t);
  for (const char* t : {"D1", "D2", "D3", "D4"})
    celda_cuadro_pilas(cdl, atrib, x, y, anchos.otra, t);
}

void dibuja_lineas_cuadro_pilas(Reg_AtribDXF& atrib, const Reg_AnchosCuadro& anchos,
                                const FilasCuadroPilas& filas, bool pilotes, double W,
                                TArchivoTexto& cdl, int num_filas) {
  const double h = atrib.AlturaTexto;
  const auto horizontal = [&](double y) { escribe_linea_cdl_pilas(cdl, atrib, 0, y, 0, W, y, 0); };
  horizontal(h / 2);
  horizontal(2.5 * h);
  // Each rule lies h/2 below its row's text. With h = 0.2 the rows are at -0.2 and -0.6 and the
  // rules at -0.3 and -0.7.
  double y = -1.5 * h;
  // Bottom end of the vertical rules: it follows the last rule drawn, and with no rows it stays at
  // the lower edge of the heading band.
  double abajo = h / 2;
  for (int j = 1; j <= num_filas; ++j)
    for (int r = 1; r <= filas[j].num_fustes; ++r) {
      horizontal(y);
      abajo = y;
      y -= 2 * h;
    }
  const auto vertical = [&](double x) {
    escribe_linea_cdl_pilas(cdl, atrib, x, abajo, 0, x, 2.5 * h, 0);
  };
  const int k = num_filas >= 1 ? apoyos_fila_cuadro_pilas(filas[num_filas]) : 0;
  double x = 0.0;
  vertical(x);
  // The five columns with a width of their own, in the order in which the cells are written; x
  // carries on from them into the equal columns.
  for (const double ancho : {anchos.pila, anchos.x, anchos.y, anchos.az, anchos.fuste}) {
    x += ancho;
    vertical(x);
  }
  // Z1, the bearings' levels, H, A, B, C, the pile columns and D1 to D4.
  const int otras = 1 + k + 4 + (pilotes ? kColumnasPilotesCuadro : 0) + 4;
  for (int c = 1; c <= otras; ++c) {
    x += anchos.otra;
    vertical(x);
  }
}
