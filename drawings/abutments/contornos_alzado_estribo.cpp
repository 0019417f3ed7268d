#include "drawings/abutments/contornos_alzado_estribo.hpp"

// Each body type is built in the same three stages: the outline points of the front from the sheet
// origin down to the foundation, the deck seated on them (which adds the seat ends and the corners
// of the back-wall recess), then the foundation points and the lines. EAB and SAB draw their
// columns before the deck is seated. Every value read as a number is checked first, so an outline
// is drawn whole or not at all; the columns alone may be left out.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/asiento_tablero_estribo.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/pilotes_estribo.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Bad data of an outline: the memo line that names the abutment.
struct DatoContornoNoValido {
  std::string mensaje;
};

std::string sin_contorno(int k) {
  return "Contorno del alzado frontal del estribo " + entero_a_texto(k) + " no dibujado: ";
}

double lee_real_contorno(const std::string& texto, const std::string& nombre, int k) {
  double v = 0.0;
  if (!convierte_real(recorta(texto), v))
    throw DatoContornoNoValido{sin_contorno(k) + nombre + " no es un número (" + texto + ")"};
  return v;
}

// What the outline of abutment k reads, converted.
struct datos_contorno {
  int k = 0;
  double xi = 0.0, yi = 0.0;
  double uno = 0.0, tres = 0.0;  // deck width and cantilever edge thickness
  double c = 1.0;                // skew cosine of the body record
  double Ht1 = 0.0, Ht2 = 0.0, Ht3 = 0.0;
  double he1 = 0.0, he2 = 0.0, he3 = 0.0;
  double m = 0.0;                    // slope of the seat line
  double Hz = 0.0, Bz = 0.0;         // footing (all but EFL)
  double Bm = 0.0;                   // wall width (EC2)
  double Hc = 0.0;                   // cap depth (EAB, SAB), seat height over the base (EFL)
  double alt_muro = 0.0;             // curtain wall depth (SAB)
  bool inferior_horizontal = false;  // param_inf "1": level underside of the cap
};

bool tipo_dibujable(const std::string& tipo) {
  return tipo == "EC1" || tipo == "EC2" || tipo == "EAB" || tipo == "SAB" || tipo == "EFL";
}

// Reads and checks the outline data of the sheet's abutment; throws DatoContornoNoValido.
datos_contorno lee_datos_contorno(const datos_hoja_estribo& hoja, double m) {
  datos_contorno d;
  d.k = hoja.k;
  const int k = hoja.k;
  const datos_geometria& g = hoja.geometria[k];
  if (!tipo_dibujable(g.tipo))
    throw DatoContornoNoValido{sin_contorno(k) + "tipo de estribo no dibujable (" + g.tipo + ")"};
  if (hoja.seccion < 1 || hoja.seccion > kMaxSeccionesTablero)
    throw DatoContornoNoValido{sin_contorno(k) + "sección de tablero no válida (" +
                               entero_a_texto(hoja.seccion) + ")"};
  if (g.cos_esvi == 0.0) throw DatoContornoNoValido{sin_contorno(k) + "coseno del esviaje nulo"};
  const auto& s = hoja.secciones.seccion[hoja.seccion].geometria;
  d.xi = hoja.x0;
  d.yi = hoja.y0;
  d.uno = s[1];
  d.tres = s[3];
  d.c = g.cos_esvi;
  d.Ht1 = g.Ht1;
  d.Ht2 = g.Ht2;
  d.Ht3 = g.Ht3;
  d.he1 = g.he1;
  d.he2 = g.he2;
  d.he3 = g.he3;
  d.m = m;
  if (g.tipo != "EFL") {
    d.Hz = lee_real_contorno(g.Hz, "Hz", k);
    d.Bz = lee_real_contorno(g.Bz, "Bz", k);
  }
  if (g.tipo == "EC2") d.Bm = lee_real_contorno(g.Bm, "Bm", k);
  if (g.tipo == "EAB" || g.tipo == "SAB" || g.tipo == "EFL")
    d.Hc = lee_real_contorno(g.Hc, "Hc", k);
  if (g.tipo == "SAB") d.alt_muro = lee_real_contorno(g.alt_muro, "alt_muro", k);
  d.inferior_horizontal = g.param_inf == "1";
  // EFL works out the seat heights of every EFL abutment among 1 and 2 from its Hc.
  if (g.tipo == "EFL")
    for (int b = 1; b <= 2; ++b)
      if (hoja.geometria[b].tipo == "EFL") lee_real_contorno(hoja.geometria[b].Hc, "Hc", b);
  return d;
}

bool lee_columnas(const datos_hoja_estribo& hoja, datos_columnas& col) {
  return lee_columnas_estribo(hoja.geometria[hoja.k],
                              "Pilares del alzado frontal del estribo " + entero_a_texto(hoja.k) +
                                  " no dibujados: ",
                              col);
}

// ---- Points and lines ----

// One outline under construction: the sheet it draws on and its data, with the point and line
// helpers of the constructions.
struct Contorno : TrazoHoja {
  Contorno(datos_hoja_estribo& h, const datos_contorno& d) : TrazoHoja(h), datos(d) {}

  void pon_x(int n, double x) { puntos.Ptos_x[n] = x; }
  void pon_y(int n, double y) { puntos.Ptos_y[n] = y; }
  static void traza(const char* texto) { escribe_mensaje_menu(texto); }

  void asienta() {
    asienta_tablero_alzado_frontal(hoja.entidades, hoja.atributos, hoja.puntos, datos.k,
                                   hoja.geometria, hoja.apoyos, datos.m,
                                   AjustesEstribos.cajeado_automatico);
  }

  // Half the footing width along the skewed front.
  double medio_Bz() const { return datos.Bz / (2.0 * datos.c); }

  datos_contorno datos;
};

// The footing corners 1036-1039 around the middle 350 (EC1, EC2).
void esquinas_zapata(Contorno& o, const char* traza_1036, const char* traza_1038) {
  o.traza(traza_1036);
  o.pon(1036, o.X(350) - o.medio_Bz(), o.Y(1016));
  o.traza("Procesando:Ptos_x[1037] := Ptos_x[1036];Ptos_y[1037] := Ptos_y[1017];");
  o.pon(1037, o.X(1036), o.Y(1017));
  o.traza(traza_1038);
  o.pon(1038, o.X(350) + o.medio_Bz(), o.Y(1018));
  o.traza("Procesando:Ptos_x[1039] := Ptos_x[1038];Ptos_y[1039] := Ptos_y[1019];");
  o.pon(1039, o.X(1038), o.Y(1019));
}

// The bottom of the footing of the box bodies (EC1, EC2): 1017 Hz under the left foot 1016, at
// the X of the deck's left end 1014, and 1018 the body's width uno/cos_esvi to its right.
void fondo_cajon_contorno(Contorno& o) {
  const datos_contorno& d = o.datos;
  o.traza(
      "Procesando:Ptos_x[1017] := Ptos_x[1015];Ptos_y[1017] := "
      "Ptos_y[1016]-abs(strtofloat(Hz));");
  o.pon(1017, o.X(1014), o.Y(1016) - std::fabs(d.Hz));
  o.traza(
      "Procesando:Ptos_x[1018] := Ptos_x[1017]+abs(uno/cos_esvi);Ptos_y[1018] := Ptos_y[1017];");
  o.pon(1018, o.X(1017) + std::fabs(d.uno / d.c), o.Y(1017));
}

// The top middle 1021: midway between the feet 1016 and 1019, Ht3 over the right foot.
void corona_contorno(Contorno& o) {
  const datos_contorno& d = o.datos;
  o.traza("Procesando:Ptos_x[1021] := Ptos_x[1016]+(Ptos_x[1019]-Ptos_x[1016])/2;");
  o.pon(1021, o.X(1016) + (o.X(1019) - o.X(1016)) / 2.0, o.Y(1019) + std::fabs(d.Ht3));
}

// The seat levels at both ends, he1 over the left foot (1022) and he2 over the right one (1023),
// announced as the box bodies (EC1, EC2) do.
void asientos_cajon_contorno(Contorno& o) {
  const datos_contorno& d = o.datos;
  o.traza("Procesando:Ptos_x[1022] := Ptos_x[1016];Ptos_y[1022] := Ptos_y[1016]+he1;");
  o.pon(1022, o.X(1016), o.Y(1016) + d.he1);
  o.traza("Procesando:Ptos_x[1023] := Ptos_x[1019];Ptos_y[1023] := Ptos_y[1019]+he2;");
  o.pon(1023, o.X(1019), o.Y(1019) + d.he2);
}

// The top of the front of EAB, SAB and EFL: the origin 350, the deck's left end 1014 at (xi, yi),
// the cantilever edge 1015 below it and the left foot 1016 Ht1 under yi; `traza_1016` announces
// the foot.
void frente_superior_contorno(Contorno& o, const char* traza_1016) {
  const datos_contorno& d = o.datos;
  o.traza("Procesando:Ptos[350]");
  o.pon(350, 0.0, 0.0);
  o.traza("Procesando:Ptos[1014]");
  o.pon(1014, d.xi, d.yi);
  o.traza("Procesando:Ptos[1015]");
  o.pon(1015, o.X(1014), o.Y(1014) - d.tres - 0.05);
  o.traza(traza_1016);
  o.pon(1016, o.X(1015), d.yi - std::fabs(d.Ht1));
}

// Over the right foot 1019 of EAB, SAB and EFL: the deck's right end 1020, the top middle 1021,
// the cantilever edge 1035 and the seat levels 1022 and 1023; `traza_1023` announces the last.
void cabeza_frente_contorno(Contorno& o, const char* traza_1023) {
  const datos_contorno& d = o.datos;
  o.traza("Procesando:Ptos[1020]");
  o.pon(1020, o.X(1019), o.Y(1019) + std::fabs(d.Ht2));
  corona_contorno(o);
  o.traza("Procesando:Ptos[1035]");
  o.pon(1035, o.X(1020), o.Y(1020) - d.tres - 0.05);
  o.traza("Procesando:Ptos[1022]");
  o.pon(1022, o.X(1016), o.Y(1016) + d.he1);
  o.traza(traza_1023);
  o.pon(1023, o.X(1019), o.Y(1019) + d.he2);
}

// The back-wall recess round the seated deck of EAB, SAB and EFL, from the left cantilever edge
// 1015 by its root 1038, the clearance corners and the seat 1036-1037 to the right edge 1035.
void cajeado_contorno(Contorno& o) {
  o.lineas({{1015, 1038},
            {1275, 1038},
            {1264, 1275},
            {1264, 1036},
            {1036, 1037},
            {1265, 1037},
            {1265, 1276},
            {1276, 1039},
            {1039, 1035}});
}

void contorno_EC1(datos_hoja_estribo& hoja, const datos_contorno& d) {
  Contorno o(hoja, d);
  o.traza("Procesando:Ptos_x[350] := 0 ;Ptos_y[350] := 0 ;");
  o.pon(350, 0.0, 0.0);
  o.traza("Procesando:Ptos_x[1014] := xi ;Ptos_y[1014] := yi ;");
  o.pon(1014, d.xi, d.yi);
  o.traza("Procesando:Ptos_x[1015] := Ptos_x[1014] ;Ptos_y[1015] := Ptos_Y[1014]-tres-0.05 ;");
  o.pon(1015, o.X(1014), o.Y(1014) - d.tres - 0.05);
  o.traza("Procesando:Ptos_x[1016] := Ptos_x[1015];Ptos_y[1016] := Ptos_y[1014]-abs(ht1);");
  o.pon(1016, o.X(1015), o.Y(1014) - std::fabs(d.Ht1));
  fondo_cajon_contorno(o);
  o.traza(
      "Procesando:Ptos_x[1019] := Ptos_x[1016]+abs(uno/cos_esvi) ;Ptos_y[1019] := "
      "Ptos_y[1016];");
  o.pon(1019, o.X(1016) + std::fabs(d.uno / d.c), o.Y(1016));
  o.traza("Procesando:Ptos_x[1020] := Ptos_x[1019];Ptos_y[1020] := Ptos_y[1019]+abs(ht2);");
  o.pon(1020, o.X(1019), o.Y(1019) + std::fabs(d.Ht2));
  o.traza("Procesando:Ptos_x[1035] := Ptos_x[1019];Ptos_y[1035] := Ptos_y[1020]-tres-0.05;");
  o.pon(1035, o.X(1019), o.Y(1020) - d.tres - 0.05);
  corona_contorno(o);
  asientos_cajon_contorno(o);

  o.asienta();

  o.traza("Procesando:Ptos_x[350]:=Ptos_x[1016]+abs(Ptos_x[1016]-Ptos_x[1018])/2;");
  o.pon_x(350, o.X(1016) + std::fabs(o.X(1016) - o.X(1018)) / 2.0);
  esquinas_zapata(o,
                  "Procesando:Ptos_x[1036] := "
                  "Ptos_x[350]-((RESGUARDO_T*2+(strtofloat(Bz))/2)/cos_esvi);Ptos_y[1036] := "
                  "Ptos_y[1016];",
                  "Procesando:Ptos_x[1038] :=Ptos_x[350]+((RESGUARDO_T*2+(strtofloat(Bz))/2)/"
                  "cos_esvi);Ptos_y[1038] := Ptos_y[1018];");

  o.traza("dibujando contorno");
  o.capa("CONTORNO");
  o.lineas({{1014, 1015},
            {1015, 1016},
            {1017, 1018},
            {1016, 1019},
            {1019, 1020},
            {1020, 1021},
            {1021, 1014}});
  o.lineas({{1024, 1025},
            {1024, 1264},
            {1275, 1264},
            {1027, 1275},
            {1027, 1015},
            {1025, 1265},
            {1276, 1265},
            {1276, 1026},
            {1026, 1035}});
  o.lineas({{1036, 1016}, {1036, 1037}, {1017, 1037}, {1038, 1018}, {1039, 1038}, {1019, 1039}});
}

void contorno_EC2(datos_hoja_estribo& hoja, const datos_contorno& d) {
  Contorno o(hoja, d);
  o.traza("Procesando:Ptos_x[350] := 0 ;Ptos_y[350] := 0 ;");
  o.pon(350, 0.0, 0.0);
  o.traza("Procesando:Ptos_x[1014] := xi ;Ptos_y[1014] := yi;");
  o.pon(1014, d.xi, d.yi);
  o.traza("Procesando:Ptos_x[1016] := Ptos_x[1014];Ptos_y[1016] := yi-abs(ht1);");
  o.pon(1016, o.X(1014), o.Y(1014) - std::fabs(d.Ht1));
  fondo_cajon_contorno(o);
  o.traza("Procesando:Ptos_x[1019] := Ptos_x[16]+abs(uno/cos_esvi) ;Ptos_y[19] := Ptos_y[16];");
  o.pon(1019, o.X(1016) + std::fabs(d.uno / d.c), o.Y(1016));
  o.traza("Procesando:Ptos_x[1020] := Ptos_x[1019];Ptos_y[1020] := Ptos_y[1019]+abs(ht2);");
  o.pon(1020, o.X(1019), o.Y(1019) + std::fabs(d.Ht2));
  corona_contorno(o);
  asientos_cajon_contorno(o);

  o.asienta();

  // The wall carries the bearings: for abutments 1 and 2 its top left corner lies at the seat
  // level of the left end (he1, taken across the wall) and its top rises Bm·m to the right; any
  // other abutment keeps the seat-line points the seating stored.
  const bool con_pendiente = d.k == 1 || d.k == 2;
  o.traza("Procesando:Ptos_x[1024] := Ptos_x[1022]+((uno-strtofloat(Bm))/2)/cos_esvi;");
  o.pon_x(1024, o.X(1022) + (d.uno - d.Bm) / (2.0 * d.c));
  if (con_pendiente) {
    o.traza("Procesando:Ptos_y[1024] := Ptos_y[1022];");
    o.pon_y(1024, o.Y(1022));
  }
  o.traza("Procesando:Ptos_x[1025] := Ptos_x[1024];Ptos_y[1025] := Ptos_y[1016];");
  o.pon(1025, o.X(1024), o.Y(1016));
  o.traza(
      "Procesando:Ptos_x[1027] := Ptos_x[1024]+strtofloat(Bm)/cos_esvi;Ptos_y[1027] := "
      "Ptos_y[1016];");
  o.pon(1027, o.X(1024) + d.Bm / d.c, o.Y(1016));
  o.traza("Procesando:Ptos_x[1026] := Ptos_x[1027];");
  o.pon_x(1026, o.X(1027));
  if (con_pendiente) {
    o.traza(d.k == 1 ? "Procesando:Ptos_y[1026] := Ptos_y[1024]+(strtofloat(Bm)*(m1));"
                     : "Procesando:Ptos_y[1026] := Ptos_y[1024]+(strtofloat(Bm)*(m2));");
    o.pon_y(1026, o.Y(1024) + d.Bm * d.m);
  }
  o.traza(
      "Procesando:Ptos_x[350]:=Ptos_x[1016]+abs(Ptos_x[1016]-Ptos_x[1019])/2;Ptos_y[350]:=Ptos_y["
      "1016];");
  o.pon(350, o.X(1016) + std::fabs(o.X(1016) - o.X(1019)) / 2.0, o.Y(1016));
  esquinas_zapata(o,
                  "Procesando:Ptos_x[1036] := "
                  "Ptos_x[350]-((RESGUARDO_T*2+strtofloat(Bz))/2)/cos_esvi;Ptos_y[1036] := "
                  "Ptos_y[1016];",
                  "Procesando:Ptos_x[1038] := "
                  "Ptos_x[350]+((RESGUARDO_T*2+strtofloat(Bz))/2)/cos_esvi;Ptos_y[1038] := "
                  "Ptos_y[1018];");

  o.traza("dibujando contorno");
  o.capa("CONTORNO");
  o.lineas({{1014, 1016}, {1017, 1018}, {1016, 1019}, {1019, 1020}, {1020, 1021}, {1021, 1014}});
  o.lineas({{1024, 1025}, {1026, 1027}, {1024, 1026}});
  o.lineas({{1036, 1016}, {1036, 1037}, {1017, 1037}, {1038, 1018}, {1039, 1038}, {1019, 1039}});
}

// The bottom of the SAB curtain wall, `alt_muro` below the lower end of the cap's underside.
void muro_cortina(Contorno& o) {
  const double y = std::min(o.Y(1033), o.Y(1034)) - o.datos.alt_muro;
  o.traza("Procesando:Ptos[1041]");
  o.traza("Procesando:Ptos[1041]");
  o.pon(1041, o.X(1033), y);
  o.traza("Procesando:Ptos[1042]");
  o.traza("Procesando:Ptos[1042]");
  o.pon(1042, o.X(1034), y);
}

// The NF columns under the cap, spread symmetrically over the footing width Bz at axis spacing
// SF, with the spacing of each column from the previous one dimensioned below.
void columnas(Contorno& o, const datos_columnas& col, bool sab) {
  const datos_contorno& d = o.datos;
  const double a = (d.Bz - col.SF * (col.NF - 1)) / (2.0 * d.c);
  double eje_anterior = 0.0;
  for (int j = 1; j <= col.NF; ++j) {
    const double x_izquierda = col.SF * (j - 1) / d.c + a - col.CF / (2.0 * d.c);
    o.traza("Procesando:Ptos[1025]");
    o.pon_x(1025, o.X(1040) + x_izquierda);
    o.pon_y(1025, d.inferior_horizontal ? o.Y(1033) : o.Y(1033) + (o.X(1025) - o.X(1033)) * d.m);
    o.traza("Procesando:Ptos[1026]");
    o.pon(1026, o.X(1025), o.Y(1016));
    o.traza("Procesando:Ptos[1027]");
    o.pon(1027, o.X(1026) + col.CF / d.c, o.Y(1026));
    o.traza("Procesando:Ptos[1028]");
    o.pon_x(1028, o.X(1027));
    if (d.inferior_horizontal)
      o.pon_y(1028, o.Y(1033));
    else if (sab)
      o.pon_y(1028, o.Y(1025) + col.CF / d.c * d.m);
    else
      o.pon_y(1028, o.Y(1025) + (o.X(1028) - o.X(1025)) * d.m);

    const double eje = (o.X(1026) + o.X(1027)) / 2.0;
    if (j >= 2) {
      const double L = std::fabs(eje - eje_anterior);
      if (L != 0.0)
        acota_horizontal_inf(o.hoja.entidades, 0.0, 0.0, o.hoja.atributos, L, eje_anterior,
                             (o.Y(1026) + o.Y(1025)) / 2.0, 0.0, 0.0, 1);
    }
    eje_anterior = eje;

    if (sab && !d.inferior_horizontal) {
      // The curtain wall stands in front of the column's upper part.
      o.capa("CONTORNO OCULTO");
      o.linea(o.X(1025), o.Y(1025), o.X(1026), o.Y(1041));
      o.capa("CONTORNO OCULTO");
      o.linea(o.X(1028), o.Y(1028), o.X(1028), o.Y(1041));
      o.capa("CONTORNO");
      o.linea(o.X(1025), o.Y(1041), o.X(1026), o.Y(1026));
      o.linea(o.X(1027), o.Y(1027), o.X(1028), o.Y(1041));
    } else {
      o.capa("CONTORNO");
      o.lineas({{1025, 1026}, {1026, 1027}, {1027, 1028}, {1028, 1025}});
    }
  }
}

void contorno_con_pilares(datos_hoja_estribo& hoja, const datos_contorno& d, bool sab) {
  Contorno o(hoja, d);
  if (sab) o.traza("Procesando:");
  frente_superior_contorno(o, sab ? "Procesando:Ptos[1016]" : "Procesando:Ptos[1015]");
  o.traza("Procesando:Ptos[1017]");
  o.pon(1017, o.X(1015), o.Y(1016) - std::fabs(d.Hz));
  o.traza("Procesando:Ptos[1018]");
  o.pon(1018, o.X(1017) + std::fabs(d.uno / d.c), o.Y(1017));
  o.traza("Procesando:Ptos[1019]");
  o.pon(1019, o.X(1016) + std::fabs(d.uno / d.c), o.Y(1016));
  o.traza("Procesando:Ptos[350]");
  o.traza("Procesando:Ptos_x[350]:=Ptos_x[1016]+abs(Ptos_x[1016]-Ptos_x[1018])/2;");
  o.pon(350, o.X(1016) + std::fabs(o.X(1016) - o.X(1018)) / 2.0, o.Y(1016));
  cabeza_frente_contorno(o, sab ? "Procesando:Ptos[1023]" : "Procesando:Ptos[1019]");
  o.traza("Procesando:Ptos[350]");
  o.pon_x(350, o.X(1016) + std::fabs(o.X(1016) - o.X(1019)) / 2.0);
  o.traza("Procesando:Ptos[1040]");
  o.pon_x(1040, o.X(350) - o.medio_Bz());

  // The underside of the cap: level, or parallel to the seat line.
  o.traza("Procesando:Ptos[1033]");
  if (d.inferior_horizontal) {
    o.pon(1033, o.X(1022), o.Y(1016) + d.he3 - d.Hc);
    o.traza("Procesando:Ptos[10348]");
    o.pon(1034, o.X(1023), o.Y(1016) + d.he3 - d.Hc);
  } else {
    o.traza("Procesando:Ptos[1033]");
    o.pon(1033, o.X(1014), o.Y(1022) - d.Hc);
    o.traza("Procesando:Ptos[1034]");
    o.pon(1034, sab ? o.X(1023) : o.X(1020), o.Y(1023) - d.Hc);
    if (sab) muro_cortina(o);
  }

  datos_columnas col;
  if (lee_columnas(hoja, col)) columnas(o, col, sab);

  o.asienta();
  if (sab) muro_cortina(o);

  o.traza(sab ? "dibujando contorno" : "Contorno");
  o.capa("CONTORNO");
  o.lineas({{1014, 1015},
            {1015, 1022},
            {1022, 1033},
            {1033, 1034},
            {1034, 1023},
            {1023, 1035},
            {1035, 1020}});
  if (sab) o.lineas({{1033, 1041}, {1042, 1041}, {1042, 1034}});

  // The foot points become the corners of the footing.
  o.traza("Procesando:x16");
  o.traza("Procesando:x17");
  o.traza("Procesando:x18");
  o.traza("Procesando:x19");
  o.traza("Procesando:Ptos[350]");
  o.pon_x(350, o.X(1016) + std::fabs(o.X(1016) - o.X(1019)) / 2.0);
  o.traza("Procesando:Ptos[1016]");
  o.pon_x(1016, o.X(350) - o.medio_Bz());
  o.traza("Procesando:Ptos[1017]");
  o.pon_x(1017, o.X(1016));
  o.traza("Procesando:Ptos[1018]");
  o.pon_x(1018, o.X(350) + o.medio_Bz());
  o.traza("Procesando:Ptos[1019]");
  o.pon_x(1019, o.X(1018));
  o.lineas({{1019, 1016}, {1017, 1018}, {1017, 1016}, {1019, 1018}});
  cajeado_contorno(o);
}

// The seat heights of the EFL abutments among 1 and 2, from their seat height Hc over the base,
// across the drawn abutment's front.
void alturas_EFL(datos_hoja_estribo& hoja, const datos_contorno& d,
                 const lineas_apoyo_alzado& lineas) {
  for (int b = 1; b <= 2; ++b) {
    datos_geometria& g = hoja.geometria[b];
    if (g.tipo != "EFL") continue;
    const double Hc = lee_real_contorno(g.Hc, "Hc", b);
    const double mb = lineas.pendiente(b);
    escribe_mensaje_menu("Procesando:he2");
    g.he2 = Hc + d.uno / d.c * mb / 2.0;
    escribe_mensaje_menu("Procesando:he1");
    g.he1 = Hc - d.uno / d.c * mb / 2.0;
    escribe_mensaje_menu("Procesando:he3");
    g.he3 = (g.he1 + g.he2) / 2.0;
  }
}

void contorno_EFL(datos_hoja_estribo& hoja, datos_contorno d, const lineas_apoyo_alzado& lineas) {
  alturas_EFL(hoja, d, lineas);
  const datos_geometria& g = hoja.geometria[d.k];
  d.he1 = g.he1;
  d.he2 = g.he2;
  d.he3 = g.he3;

  Contorno o(hoja, d);
  frente_superior_contorno(o, "Procesando:Ptos[1016]");
  o.pon(1017, o.X(1016), o.Y(1016));
  o.traza("Procesando:Ptos[1019]");
  o.pon(1019, o.X(1016) + std::fabs(d.uno) / d.c, o.Y(1016));
  o.pon(1018, o.X(1019), o.Y(1019));
  cabeza_frente_contorno(o, "Procesando:Ptos[1023]");

  o.asienta();

  o.traza("Procesando:Contorno");
  o.capa("CONTORNO");
  o.lineas({{1014, 1015},
            {1015, 1022},
            {1022, 1016},
            {1016, 1019},
            {1019, 1035},
            {1035, 1020},
            {1020, 1021},
            {1021, 1014}});
  cajeado_contorno(o);
}

// Reads the data of the sheet's abutment, then draws; bad data gives its memo line and false.
template <class Dibujo>
bool con_datos_contorno(datos_hoja_estribo& hoja, const lineas_apoyo_alzado& lineas,
                        const char* tipo, Dibujo dibujo) {
  try {
    const datos_contorno d = lee_datos_contorno(hoja, lineas.pendiente(hoja.k));
    if (hoja.geometria[hoja.k].tipo != tipo)
      throw DatoContornoNoValido{sin_contorno(hoja.k) + "el estribo no es de tipo " + tipo + " (" +
                                 hoja.geometria[hoja.k].tipo + ")"};
    dibujo(d);
    return true;
  } catch (const DatoContornoNoValido& e) {
    escribe_mensaje_menu(e.mensaje);
    return false;
  }
}

}  // namespace

std::string dato_no_valido_contorno_alzado(const datos_hoja_estribo& hoja) {
  try {
    lee_datos_contorno(hoja, 0.0);
    return "";
  } catch (const DatoContornoNoValido& e) {
    return e.mensaje;
  }
}

bool dibuja_contorno_alzado_frontal_EC1(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas) {
  return con_datos_contorno(hoja, lineas, "EC1",
                            [&](const datos_contorno& d) { contorno_EC1(hoja, d); });
}

bool dibuja_contorno_alzado_frontal_EC2(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas) {
  return con_datos_contorno(hoja, lineas, "EC2",
                            [&](const datos_contorno& d) { contorno_EC2(hoja, d); });
}

bool dibuja_contorno_alzado_frontal_EAB(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas) {
  return con_datos_contorno(hoja, lineas, "EAB",
                            [&](const datos_contorno& d) { contorno_con_pilares(hoja, d, false); });
}

bool dibuja_contorno_alzado_frontal_SAB(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas) {
  return con_datos_contorno(hoja, lineas, "SAB",
                            [&](const datos_contorno& d) { contorno_con_pilares(hoja, d, true); });
}

bool dibuja_contorno_alzado_frontal_EFL(datos_hoja_estribo& hoja,
                                        const lineas_apoyo_alzado& lineas) {
  return con_datos_contorno(hoja, lineas, "EFL",
                            [&](const datos_contorno& d) { contorno_EFL(hoja, d, lineas); });
}

bool dibuja_contorno_alzado_frontal(datos_hoja_estribo& hoja, const lineas_apoyo_alzado& lineas) {
  const std::string& tipo = hoja.geometria[hoja.k].tipo;
  if (tipo == "EC1") return dibuja_contorno_alzado_frontal_EC1(hoja, lineas);
  if (tipo == "EC2") return dibuja_contorno_alzado_frontal_EC2(hoja, lineas);
  if (tipo == "EAB") return dibuja_contorno_alzado_frontal_EAB(hoja, lineas);
  if (tipo == "SAB") return dibuja_contorno_alzado_frontal_SAB(hoja, lineas);
  if (tipo == "EFL") return dibuja_contorno_alzado_frontal_EFL(hoja, lineas);
  escribe_mensaje_menu(sin_contorno(hoja.k) + "tipo de estribo no dibujable (" + tipo + ")");
  return false;
}

bool dibuja_pilotes_alzado_frontal(datos_hoja_estribo& hoja, double xP, double yP, double xQ,
                                   double yQ) {
  const int k = hoja.k;
  const datos_geometria& g = hoja.geometria[k];
  const std::string sin_pilotes =
      "Pilotes del alzado frontal del estribo " + entero_a_texto(k) + " no dibujados: ";
  double D = 0.0, Hz = 0.0, npy = 0.0, dpy = 0.0;
  const std::pair<const std::string*, double*> valores[] = {
      {&g.diametro, &D}, {&g.Hz, &Hz}, {&g.npy, &npy}, {&g.dpy, &dpy}};
  const char* const nombres[] = {"diametro", "Hz", "npy", "dpy"};
  for (int j = 0; j < 4; ++j) {
    if (!convierte_real(recorta(*valores[j].first), *valores[j].second)) {
      escribe_mensaje_menu(sin_pilotes + nombres[j] + " no es un número (" + *valores[j].first +
                           ")");
      return false;
    }
  }
  // The count is read as an integer: a fraction is not one.
  if (npy != std::floor(npy) || std::fabs(npy) > 1.0e6) {
    escribe_mensaje_menu(sin_pilotes + "npy no es un número entero (" + g.npy + ")");
    return false;
  }
  const int n = static_cast<int>(npy);
  Ptos& p = hoja.puntos;
  double xa = xP + D / 2.0;
  dibuja_pilote_estribo(hoja.entidades, p, hoja.atributos, xa, xa + D, yP, Hz, 585);
  for (int j = 1; j <= n - 2; ++j) {
    xa = xa + D / 2.0 + dpy;
    dibuja_pilote_estribo(hoja.entidades, p, hoja.atributos, xa, xa + D, yP, Hz, 585);
  }
  xa = xQ - D / 2.0;
  dibuja_pilote_estribo(hoja.entidades, p, hoja.atributos, xa, xa - D, yQ, Hz, 585);
  return true;
}

bool lee_columnas_estribo(const datos_geometria& g, const std::string& aviso, datos_columnas& col) {
  double nf = 0.0;
  if (!convierte_real(recorta(g.NF), nf) || nf != std::floor(nf) || nf < 1.0) {
    escribe_mensaje_menu(aviso + "NF no es un número entero mayor o igual que 1 (" + g.NF + ")");
    return false;
  }
  // The reader refuses more; a record filled otherwise is held to the same bound.
  if (nf > kMaxColumnasFrontalesEst) {
    escribe_mensaje_menu(aviso + "NF fuera de rango (" + g.NF + "; de 1 a " +
                         entero_a_texto(kMaxColumnasFrontalesEst) + " columnas frontales)");
    return false;
  }
  if (!convierte_real(recorta(g.SF), col.SF)) {
    escribe_mensaje_menu(aviso + "SF no es un número (" + g.SF + ")");
    return false;
  }
  if (!convierte_real(recorta(g.CF), col.CF)) {
    escribe_mensaje_menu(aviso + "CF no es un número (" + g.CF + ")");
    return false;
  }
  col.NF = static_cast<int>(nf);
  return true;
}
