#include "drawings/abutments/planta_estribo.hpp"

// The sheet in the order its entities are written: the records the later sheets read (bearing
// spacing, Bi of open abutments), the copies of the front-elevation points, the outline points, the
// seat steps, the columns of EAB and SAB bodies, the bearings, the piles, the outline lines, the
// axis with its azimuth, the extents, and in the geometry drawing the dimensions and notes.
// Everything the plan reads as a number is checked before the first entity is written, so the plan
// is drawn whole or not at all; the columns and the piles alone may be left out.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/contornos_alzado_estribo.hpp"
#include "drawings/abutments/cotas_vistas_estribo.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/neoprenos_planta_estribo.hpp"
#include "drawings/abutments/notas_planta_estribo.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {


// The bearing count of abutment b: a whole number from 1 to 50.
int lee_numero_apoyos_planta(const datos_hoja_estribo& hoja, int b) {
  const std::string& texto = hoja.apoyos[b].numero_apoyos;
  double v = 0.0;
  if (!convierte_real(recorta(texto), v) || v != std::floor(v) || v < 1 || v > kMaxApoyosEstribo)
    throw DatoHojaNoValido{"número de apoyos no válido (" + texto + ")"};
  return static_cast<int>(v);
}

// Spacing between the first and the last bearing of abutment b.
double separacion_apoyos_planta(const datos_hoja_estribo& hoja, int b) {
  const int m = lee_numero_apoyos_planta(hoja, b);
  return lee_real_hoja(hoja.apoyos[b].d[m], "d" + entero_a_texto(m)) -
         lee_real_hoja(hoja.apoyos[b].d[1], "d1");
}

// The pile data of abutment n; false with its memo line when they are not usable.
struct pilotes_planta {
  double D = 0.0, npy = 0.0, npz = 0.0, dpy = 0.0, dpz = 0.0;
};

bool lee_pilotes_planta(int n, const datos_geometria& g, pilotes_planta& p) {
  const std::string sin_pilotes =
      "Pilotes de la planta del estribo " + entero_a_texto(n) + " no dibujados: ";
  const auto real = [&](const std::string& texto, const char* nombre, double& v) {
    if (convierte_real(recorta(texto), v)) return true;
    escribe_mensaje_menu(sin_pilotes + nombre + " no es un número (" + texto + ")");
    return false;
  };
  const auto cuenta = [&](const std::string& texto, const char* nombre, double& v) {
    if (es_cuenta_hoja(texto, v)) return true;
    escribe_mensaje_menu(sin_pilotes + nombre + " no es un número entero (" + texto + ")");
    return false;
  };
  return real(g.diametro, "diametro", p.D) && cuenta(g.npy, "npy", p.npy) &&
         cuenta(g.npz, "npz", p.npz) && real(g.dpy, "dpy", p.dpy) && real(g.dpz, "dpz", p.dpz);
}

// A row of piles from the first one at (x, y): npy piles dpy apart; the first stored at `primero`,
// the others (the last one remaining) at `primero` + 1.
void fila_planta(TArchivoTexto& f, Ptos& puntos, Reg_AtribDXF& atrib, const pilotes_planta& p,
                 int primero, double x, double y) {
  puntos.Ptos_x[primero] = x;
  puntos.Ptos_y[primero] = y;
  escribe_circulo_dxf(f, atrib, x, y, 0.0, p.D / 2.0);
  for (int j = 1; j <= static_cast<int>(p.npy) - 1; ++j) {
    puntos.Ptos_x[primero + 1] = x + j * p.dpy;
    puntos.Ptos_y[primero + 1] = y;
    escribe_circulo_dxf(f, atrib, x + j * p.dpy, y, 0.0, p.D / 2.0);
  }
}

// What the plan reads of the abutment, converted.
struct datos_planta {
  int k = 0;
  int alA = 0, alB = 0;     // wing records at the left (A) and right (B) ends
  double c = 1.0, s = 0.0;  // skew of the abutment (replanteo_1)
  double cg = 1.0;          // skew cosine of the body record (column spacing)
  double azimut = 0.0;
  double B = 0.0;  // wall length square to the road axis
  double Lt = 0.0, Lp = 0.0, Bz = 0.0, Bi = 0.0, Bt = 0.0, bl = 0.0;
  double emj = 0.0, exc = 0.0, Ltot = 0.0, als = 0.0, cajeado = 0.0;
  double L_A = 0.0, ba_A = 0.0, ly_A = 0.0, L_B = 0.0, ba_B = 0.0;
  std::string Bi_nuevo;  // EAB and SAB: Bi worked out from Bs, he1, Hc and P
  bool S_valida[3] = {false, false, false};
  double S[3] = {0.0, 0.0, 0.0};  // bearing spacing of abutments 1 and 2
};

// Reads and checks the plan data of the sheet's abutment; throws DatoHojaNoValido. The other
// abutment's bearing spacing is left out, with a memo line, when its records hold none.
datos_planta lee_datos_planta(const datos_hoja_estribo& hoja) {
  datos_planta d;
  const int k = hoja.k;
  d.k = k;
  if (k != 1 && k != 2) throw DatoHojaNoValido{"la planta solo se dibuja en los estribos 1 y 2"};
  if (hoja.seccion < 1 || hoja.seccion > kMaxSeccionesTablero)
    throw DatoHojaNoValido{"sección de tablero no válida (" + entero_a_texto(hoja.seccion) + ")"};
  const datos_geometria& g = hoja.geometria[k];
  const punto_replanteo_1& r = hoja.re1.punto[k];
  if (r.cos_esvi == 0.0) throw DatoHojaNoValido{"coseno del esviaje nulo"};
  d.c = r.cos_esvi;
  d.s = r.sen_esvi;
  d.azimut = r.azimut;
  d.B = hoja.secciones.seccion[hoja.seccion].geometria[1];

  for (int b = 1; b <= 2; ++b) {
    if (b == k) {
      d.S[b] = separacion_apoyos_planta(hoja, b);
      d.S_valida[b] = true;
      continue;
    }
    try {
      d.S[b] = separacion_apoyos_planta(hoja, b);
      d.S_valida[b] = true;
    } catch (const DatoHojaNoValido& e) {
      escribe_mensaje_menu("Separación de neoprenos del estribo " + entero_a_texto(b) +
                           " no calculada: " + e.motivo);
    }
  }

  d.Lt = lee_real_hoja(g.Lt, "Lt");
  d.Lp = lee_real_hoja(g.Lp, "Lp");
  d.Bz = lee_real_hoja(g.Bz, "Bz");
  d.Bt = lee_real_hoja(g.Bt, "Bt");
  d.bl = lee_real_hoja(g.bl, "bl");
  if (g.tipo == "EAB" || g.tipo == "SAB") {
    const double Bs = lee_real_hoja(g.Bs, "Bs");
    const double Hc = lee_real_hoja(g.Hc, "Hc");
    const double P = lee_real_hoja(g.P, "P");
    if (P == 0.0) throw DatoHojaNoValido{"P nulo"};
    if (g.cos_esvi == 0.0) throw DatoHojaNoValido{"coseno del esviaje nulo"};
    d.Bi_nuevo = formatea_general(Bs + (g.he1 - Hc) / P);
    d.Bi = lee_real_hoja(d.Bi_nuevo, "Bi");
    d.cg = g.cos_esvi;
  } else {
    d.Bi = lee_real_hoja(g.Bi, "Bi");
  }
  d.emj = g.entrega_mas_junta;
  d.exc = g.excentricidad;
  d.Ltot = d.Lt + d.Bi + d.Lp + g.resguardo_longitudinal;
  d.als = g.ancho_losa_transicion;
  d.cajeado = g.cajeado;

  // The sides cross here: the plan's left end (wing A) shows abutment 1's right wing, record 2,
  // and its right end (wing B) the left wing, record 1, the wing the first lateral elevation
  // shows (which the reinforcement calls the right wing). Abutment 2: records 3 and 4.
  d.alA = k == 1 ? 2 : 3;
  d.alB = k == 1 ? 1 : 4;
  const datos_geometria_aletas& A = hoja.aletas[d.alA];
  const datos_geometria_aletas& Bw = hoja.aletas[d.alB];
  const std::string a = " de la aleta " + entero_a_texto(d.alA);
  const std::string b = " de la aleta " + entero_a_texto(d.alB);
  d.L_A = lee_real_hoja(A.L, "L" + a);
  d.ba_A = lee_real_hoja(A.ba, "ba" + a);
  d.ly_A = lee_real_hoja(A.ly, "ly" + a);
  d.L_B = lee_real_hoja(Bw.L, "L" + b);
  d.ba_B = lee_real_hoja(Bw.ba, "ba" + b);
  return d;
}

// Points of the plan under construction and its lines.
struct Planta {
  datos_hoja_estribo& hoja;
  Ptos& p;
  double X(int n) const { return p.Ptos_x[n]; }
  double Y(int n) const { return p.Ptos_y[n]; }
  void pon(int n, double x, double y) {
    p.Ptos_x[n] = x;
    p.Ptos_y[n] = y;
  }
  // Announced, then stored.
  void anuncia(int n, double x, double y) {
    anuncia_punto_hoja(n);
    pon(n, x, y);
  }
  void linea(int a, int b) {
    escribe_linea_dxf(hoja.entidades, hoja.atributos, X(a), Y(a), 0.0, X(b), Y(b), 0.0);
  }
  void capa(const char* nombre) { hoja.atributos.Capa = nombre; }
};

// Step 2: the front-elevation points the seat steps are measured by, per body type.
void copia_puntos_alzado(Planta& o, const std::string& tipo) {
  static constexpr int kEC1[12] = {1014, 1015, 1027, 1024, 1024, 1025,
                                   1025, 1026, 1035, 1020, 1021, 1201};
  static constexpr int kEC2[12] = {1014, 1015, 1259, 1024, 1024, 1026,
                                   1026, 1260, 1035, 1020, 1021, 1201};
  static constexpr int kOtros[12] = {1014, 1015, 1038, 1036, 1036, 1037,
                                     1037, 1039, 1035, 1020, 1021, 1201};
  const int* origen = tipo == "EC1" ? kEC1 : tipo == "EC2" ? kEC2 : kOtros;
  for (int i = 0; i < 12; ++i) o.pon(401 + i, o.X(origen[i]), o.Y(origen[i]));
}

// Step 3: the outline points 101 to 131 and 801 to 804.
void puntos_contorno(Planta& o, const datos_planta& d, bool Z, bool E, double x0, double y0) {
  const double c = d.c, s = d.s;
  // A point `l` along the wing direction (s, −c) from point n (skewed), or straight down.
  const auto ala = [&](int n, double l, double& x, double& y) {
    x = Z ? o.X(n) + l * s : o.X(n);
    y = Z ? o.Y(n) - l * c : o.Y(n) - l;
  };
  // A point `l` towards the span along the road axis from point n, keeping to the skew when
  // `sesgado`: (x + l·s/c, y − l).
  const auto avanza = [&](int n, double l, bool sesgado, double& x, double& y) {
    x = sesgado ? o.X(n) + l * s / c : o.X(n);
    y = o.Y(n) - l;
  };
  double x = 0.0, y = 0.0;
  o.anuncia(101, x0 + 10.0, y0);
  ala(101, d.L_A, x, y);
  o.anuncia(102, x, y);
  ala(101, d.ly_A, x, y);
  o.pon(801, x, y);
  o.anuncia(103, o.X(102) + d.B / c, o.Y(102));
  ala(103, -d.L_B, x, y);
  o.anuncia(104, x, y);
  ala(104, d.ly_A, x, y);
  o.pon(804, x, y);
  o.anuncia(105, o.X(104) - d.ba_B / c, o.Y(104));
  ala(105, d.ly_A, x, y);
  o.pon(803, x, y);
  ala(105, Z ? d.L_B - d.Bt / c : d.L_B - d.Bt, x, y);
  o.pon(106, x, y);
  o.anuncia(108, o.X(101) + (Z ? d.ba_A / c : d.ba_A), o.Y(101));
  ala(108, d.ly_A, x, y);
  o.pon(802, x, y);
  ala(108, Z ? d.L_A - d.Bt / c : d.L_A - d.Bt, x, y);
  o.anuncia(107, x, y);
  avanza(102, d.emj + d.exc, Z, x, y);
  o.anuncia(109, x, y);
  o.anuncia(110, o.X(109) + d.B / c, o.Y(109));
  if (E)
    o.anuncia(113, (o.X(109) + o.X(110)) / 2.0 - d.Bz / (2.0 * c) + d.Lp * s / c, o.Y(109) - d.Lp);
  else
    o.anuncia(113, (o.X(102) + o.X(103)) / 2.0 - d.Bz / 2.0, o.Y(109) - d.Lp);
  avanza(113, -d.Ltot, E, x, y);
  o.anuncia(112, x, y);
  o.anuncia(111, o.X(112), o.Y(112));
  o.anuncia(114, o.X(113) + (E ? d.Bz / c : d.Bz), o.Y(113));
  avanza(114, -d.Ltot, E, x, y);
  o.anuncia(115, x, y);
  o.anuncia(116, o.X(115), o.Y(115));
  o.anuncia(117, o.X(107) + d.cajeado / c, o.Y(107));
  o.anuncia(118, o.X(106) - d.cajeado / c, o.Y(106));
  avanza(118, -d.als, Z, x, y);
  o.anuncia(119, x, y);
  avanza(117, -d.als, Z, x, y);
  o.anuncia(120, x, y);
  avanza(102, d.emj, Z, x, y);
  o.anuncia(121, x, y);
  avanza(103, d.emj, Z, x, y);
  o.anuncia(122, x, y);
  o.pon(123, (o.X(121) + o.X(122)) / 2.0, (o.Y(121) + o.Y(122)) / 2.0);
  avanza(107, -d.bl, Z, x, y);
  o.anuncia(124, x, y);
  avanza(106, -d.bl, Z, x, y);
  o.anuncia(125, x, y);
  o.anuncia(126, o.X(111) + d.ba_B / c, o.Y(111));
  o.anuncia(127, o.X(116) - d.ba_B / c, o.Y(116));
  ala(123, 10.0, x, y);
  o.anuncia(130, x, y);
  ala(123, -10.0, x, y);
  o.anuncia(131, x, y);
}

// Step 4: the seat steps 301 to 312 on the bearing line, the front face and the wall front.
void puntos_asiento(Planta& o, const datos_planta& d, const std::string& tipo, bool Z) {
  o.capa("CONTORNO");
  const bool ec2 = tipo == "EC2";
  const double f = tipo == "SAB" || tipo == "EFL" ? 1.0 / d.c : 1.0;
  const double x121 = o.X(121), y121 = o.Y(121), x401 = o.X(401);
  const int escalon[4] = {404, 403, 407, 408};
  for (int i = 0; i < 4; ++i) o.anuncia(301 + i, x121 + (o.X(escalon[i]) - x401) * f, y121);
  // 305-308 on the front face, 309-312 on the wall front, over the steps 302, 301, 303, 304.
  const int sobre[4] = {302, 301, 303, 304};
  const double dx_frente = Z ? d.exc * d.s : 0.0;
  const double dx_muro = Z ? -d.emj * d.s : 0.0;
  for (int i = 0; i < 4; ++i)
    if (!ec2 || i == 1 || i == 2) o.anuncia(305 + i, o.X(sobre[i]) + dx_frente, o.Y(109));
  for (int i = 0; i < 4; ++i)
    if (!ec2 || i == 1 || i == 2) o.anuncia(309 + i, o.X(sobre[i]) + dx_muro, o.Y(102));
}

// Step 5: the NF columns of EAB and SAB bodies, CF wide and Bi deep, at spacing SF centred on the
// footing width, their rear face on the line 124-125; the axis spacing of each column from the
// previous one dimensioned below the front face.
void columnas_planta_estribo(Planta& o, const datos_planta& d, const datos_columnas& col, bool sab,
                             bool E) {
  const double c = d.c, s = d.s;
  o.anuncia(344, (o.X(124) + o.X(125)) / 2.0 - d.Bz / (2.0 * c), o.Y(124));
  double eje_anterior = 0.0;
  for (int i = 1; i <= col.NF; ++i) {
    if (sab) anuncia_punto_hoja(340);
    const double desplazamiento =
        ((i - 1) * col.SF + (d.Bz - col.SF * (col.NF - 1)) / 2.0) / d.cg - (col.CF / c) / 2.0;
    o.anuncia(340, o.X(344) + desplazamiento, o.Y(344));
    o.anuncia(341, E ? o.X(340) + d.Bi * s / c : o.X(340), o.Y(340) - std::fabs(d.Bi));
    o.anuncia(342, o.X(341) + col.CF / c, o.Y(341));
    o.anuncia(343, o.X(340) + col.CF / c, o.Y(340));
    const double eje = (o.X(341) + o.X(342)) / 2.0;
    if (i >= 2) {
      const double L = std::fabs(eje - eje_anterior);
      if (L != 0.0)
        acota_horizontal_inf(o.hoja.entidades, 0.0, 0.0, o.hoja.atributos, L, eje_anterior,
                             o.Y(109), 0.0, 0.0, 1);
    }
    eje_anterior = eje;
    o.capa("CONTORNO");
    o.linea(340, 341);
    o.linea(341, 342);
    o.linea(342, 343);
    o.linea(343, 340);
  }
}

// Step 8: the outline lines.
void lineas_contorno(Planta& o, const std::string& tipo) {
  o.capa("CONTORNO");
  o.hoja.atributos.AlturaTexto = altura_texto_cotas;
  const int muros[8][2] = {{101, 102}, {102, 103}, {103, 104}, {104, 105},
                           {105, 106}, {106, 107}, {107, 108}, {101, 108}};
  for (const auto& l : muros) o.linea(l[0], l[1]);
  o.linea(112, 115);
  if (tipo == "EC2") {
    o.linea(310, 306);
    o.linea(307, 311);
    o.linea(307, 306);
  } else {
    o.linea(102, 109);
    o.linea(110, 109);
    o.linea(103, 110);
    o.linea(310, 306);
    o.linea(307, 311);
    o.linea(309, 305);
    o.linea(308, 312);
  }
  o.linea(112, 113);
  o.linea(113, 114);
  o.linea(114, 115);
  if (AjustesEstribos.losa_transicion) {
    o.linea(117, 120);
    o.linea(119, 120);
    o.linea(119, 118);
  }
  o.linea(126, 127);
  o.capa("CONTORNO OCULTO");
  o.linea(124, 125);
}

void dibuja_planta(datos_hoja_estribo& hoja) {
  const int k = hoja.k;
  const datos_planta d = lee_datos_planta(hoja);
  datos_geometria& g = hoja.geometria[k];
  const std::string tipo = g.tipo;

  // Step 1: the records the later sheets read.
  for (int b = 1; b <= 2; ++b)
    if (d.S_valida[b]) hoja.geometria[b].separacion_neoprenos = formatea_general(d.S[b]);
  if (!d.Bi_nuevo.empty()) g.Bi = d.Bi_nuevo;
  Ptos& p = hoja.puntos;
  for (int i = 1; i <= 3; ++i) p.reales[i] = 0.0;

  Planta o{hoja, p};
  const bool Z = AjustesEstribos.esviaje_en_zapata;
  const bool E = AjustesEstribos.esviaje_en_estribo;
  copia_puntos_alzado(o, tipo);
  puntos_contorno(o, d, Z, E, hoja.x0, hoja.y0);
  puntos_asiento(o, d, tipo, Z);
  if (tipo == "EAB" || tipo == "SAB") {
    datos_columnas col;
    if (lee_columnas_estribo(hoja.geometria[hoja.k],
                             "Pilares de la planta del estribo " + entero_a_texto(hoja.k) +
                                 " no dibujados: ",
                             col))
      columnas_planta_estribo(o, d, col, tipo == "SAB", E);
  }

  // Step 6: bearings on the bearing line 121-122.
  escribe_mensaje_menu("Procesando:neoprenos");
  if (!hoja.con_armadura) dibuja_neoprenos_planta_estribo(hoja);

  // Step 7: piles.
  if (g.cimentacion == "PIL") {
    o.capa("CONTORNO OCULTO");
    escribe_mensaje_menu("Procesando:Pilotes");
    if (tipo == "EFL")
      dibuja_fila_pilotes_planta_estribo(hoja.entidades, k, p, hoja.atributos, hoja.geometria,
                                         o.X(102), o.Y(124), o.Y(109), o.X(110));
    else
      dibuja_pilotes_planta_estribo(hoja.entidades, k, p, hoja.atributos, hoja.geometria, o.X(112),
                                    o.Y(112), o.X(113), o.Y(113), o.X(114), o.Y(114));
  }

  lineas_contorno(o, tipo);

  // Step 9: the axis through the seat and the abutment's azimuth.
  o.capa("EJES");
  escribe_linea_dxf(hoja.entidades, hoja.atributos, o.X(301) - 8.0, o.Y(301), 0.0, o.X(303) + 8.0,
                    o.Y(303), 0.0);
  o.capa("EJES");
  escribe_texto_dxf(hoja.entidades, "Az=" + formatea_general(d.azimut), hoja.atributos,
                    o.X(303) + 8.4, o.Y(303));

  // Step 10: extents.
  hoja.extremos = TExtremosDibujoEst{std::min(o.X(101), o.X(102)),
                                     o.Y(113),
                                     std::max(o.X(103), o.X(104)),
                                     o.Y(104),
                                     o.X(111),
                                     o.Y(113),
                                     o.X(110),
                                     o.Y(104),
                                     hoja.x0,
                                     hoja.y0};

  // Steps 11 and 12: dimensions and notes.
  o.capa("COTAS");
  hoja.atributos.AlturaTexto = altura_texto_cotas;
  escribe_mensaje_menu("Procesando:cotas");
  if (!hoja.con_armadura)
    acota_vista_estribo(hoja.entidades, hoja.extremos, p, hoja.atributos, hoja.x0, hoja.y0,
                        vista_cotas_estribo::planta);
  o.capa("NOTAS");
  hoja.atributos.AlturaTexto = altura_texto_cotas;
  escribe_mensaje_menu("Procesando:notas");
  if (!hoja.con_armadura) dibuja_notas_ejes_planta(hoja);
}

}  // namespace

void dibuja_planta_estribo(datos_hoja_estribo& hoja) {
  try {
    dibuja_planta(hoja);
  } catch (const DatoHojaNoValido& e) {
    escribe_mensaje_menu("Planta del estribo " + entero_a_texto(hoja.k) +
                         " no dibujada: " + e.motivo);
  }
}

bool dibuja_pilotes_planta_estribo(TArchivoTexto& f, int n, Ptos& puntos, Reg_AtribDXF& atrib,
                                   const TGeometriaEstribos& geometria, double /*x112*/,
                                   double y112, double x113, double y113, double x114,
                                   double /*y114*/) {
  pilotes_planta p;
  if (!lee_pilotes_planta(n, geometria[n], p)) return false;
  const double r = p.D / 2.0;
  const double xm = x113 + std::fabs(x114 - x113) / 2.0;
  const double ym = y113 + std::fabs(y113 - y112) / 2.0;
  // The start counts the spacing as dpy + r (dpz + r) and the first pile stands a diameter beyond
  // it: the group is laid out so, centred only in particular cases.
  const double xs = xm - (p.npy - 1.0) * (p.dpy + r) / 2.0;
  const double ys = ym - (p.npz - 1.0) * (p.dpz + r) / 2.0;
  // At most three rows, however many the data give.
  fila_planta(f, puntos, atrib, p, 561, xs + p.D, ys + p.D);
  if (p.npz > 1.0)
    fila_planta(f, puntos, atrib, p, 563, puntos.Ptos_x[561], puntos.Ptos_y[561] + p.dpz);
  if (p.npz > 2.0)
    fila_planta(f, puntos, atrib, p, 565, puntos.Ptos_x[563], puntos.Ptos_y[563] + p.dpz);
  return true;
}

bool dibuja_fila_pilotes_planta_estribo(TArchivoTexto& f, int n, Ptos& puntos, Reg_AtribDXF& atrib,
                                        const TGeometriaEstribos& geometria, double x102,
                                        double y124, double y109, double x110) {
  atrib.Capa = "CONTORNO OCULTO";
  pilotes_planta p;
  if (!lee_pilotes_planta(n, geometria[n], p)) return false;
  const double xs = x102 + (std::fabs(x102 - x110) - (p.npy - 1.0) * p.dpy) / 2.0;
  const double ys = y109 + std::fabs(y109 - y124) / 2.0;
  fila_planta(f, puntos, atrib, p, 561, xs, ys);
  return true;
}
