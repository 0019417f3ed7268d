#include "drawings/abutments/secciones_estribo.hpp"

// The sheet in the order it works: the records the later sheets read (bearing spacing, Bi of open
// abutments), the points, the second front face of EC2 bodies, the piles, the outline, the break
// line under the footing (geometry drawing only), the strip, the waterproofing line and the line
// under the slab's far end, then in the geometry drawing the dimensions and the notes. Everything
// the section reads as a number is checked before the first record or entity is written, so the
// section is drawn whole or not at all.

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/cotas_vistas_estribo.hpp"
#include "drawings/abutments/detalle_seccion_estribo.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/pilotes_estribo.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

constexpr double kGradosARadianesSeccion = 0.017453292519943295;

// Spacing between the first and the last bearing of abutment b; throws DatoHojaNoValido.
double separacion_apoyos_seccion(const datos_hoja_estribo& hoja, int b) {
  const datos_geometria_apoyos& ap = hoja.apoyos[b];
  double v = 0.0;
  if (!es_cuenta_hoja(ap.numero_apoyos, v) || v < 1 || v > kMaxApoyosEstribo)
    throw DatoHojaNoValido{"número de apoyos no válido (" + ap.numero_apoyos + ")"};
  const int m = static_cast<int>(v);
  return lee_real_hoja(ap.d[m], "d" + entero_a_texto(m)) - lee_real_hoja(ap.d[1], "d1");
}

// What the section reads of abutment n, converted.
struct datos_seccion {
  std::string tipo;
  bool pilotes = false;
  double Bt = 0, Bs = 0, Bi = 0, Lp = 0, Lt = 0, Hz = 0, Hl1 = 0, Hl2 = 0, bl = 0, theta = 0;
  double Ht3 = 0, emj = 0, exc = 0, he3 = 0, als = 0, els = 0;
  std::string Bi_nuevo;  // EAB and SAB: Bi worked out from Bs, he1, Hc and P
};

datos_seccion lee_datos_seccion(const datos_geometria& g) {
  datos_seccion d;
  d.tipo = g.tipo;
  d.pilotes = g.cimentacion == "PIL";
  d.Bt = lee_real_hoja(g.Bt, "Bt");
  d.Bs = lee_real_hoja(g.Bs, "Bs");
  d.Lp = lee_real_hoja(g.Lp, "Lp");
  d.Lt = lee_real_hoja(g.Lt, "Lt");
  d.Hz = lee_real_hoja(g.Hz, "Hz");
  d.Hl1 = lee_real_hoja(g.Hl1, "Hl1");
  d.Hl2 = lee_real_hoja(g.Hl2, "Hl2");
  d.bl = lee_real_hoja(g.bl, "bl");
  d.theta = lee_real_hoja(g.angulo_inf, "angulo_inf") * kGradosARadianesSeccion;
  if (d.tipo == "EAB" || d.tipo == "SAB") {
    const double Hc = lee_real_hoja(g.Hc, "Hc");
    const double P = lee_real_hoja(g.P, "P");
    if (P == 0.0) throw DatoHojaNoValido{"P nulo"};
    d.Bi_nuevo = formatea_general(d.Bs + (g.he1 - Hc) / P);
    d.Bi = lee_real_hoja(d.Bi_nuevo, "Bi");
  } else {
    d.Bi = lee_real_hoja(g.Bi, "Bi");
  }
  d.Ht3 = g.Ht3;
  d.emj = g.entrega_mas_junta;
  d.exc = g.excentricidad;
  d.he3 = g.he3;
  d.als = g.ancho_losa_transicion;
  d.els = g.espesor_losa_transicion;
  return d;
}

// The points 401 to 426 from the origin (x0, y0).
void puntos_seccion(TrazoHoja& t, const datos_seccion& d, double x0, double y0) {
  const bool EC2 = d.tipo == "EC2", abierto = d.tipo == "EAB" || d.tipo == "SAB";
  const double i = kPendienteLosaTransicion;
  t.pon(401, x0 + 10.0, y0);
  t.pon(402, t.X(401) + d.Bt, t.Y(401));
  t.pon(403, t.X(402), t.Y(402) - std::fabs(d.Ht3 - d.he3));
  t.pon(404, t.X(403) + d.emj + d.exc, t.Y(403));
  t.pon(425, t.X(403) + d.emj, t.Y(403));
  t.pon(414, t.X(401), t.Y(401) - d.Hl1);
  t.pon(413, t.X(414) - d.bl, t.Y(414));
  t.pon(412, t.X(413), t.Y(413) - d.Hl2);
  double r = 0.0;  // run of the sloped lower back face
  if (d.tipo == "EC2")
    r = (t.X(404) - t.X(412)) - std::fabs(d.Bs + d.emj + d.exc);
  else if (d.tipo != "EFL")
    r = (t.X(404) - t.X(412)) - d.Bs;
  t.pon(411, EC2 ? t.X(404) - d.Bs - d.emj - d.exc : t.X(404) - d.Bs,
        t.Y(412) - std::fabs(std::tan(d.theta) * r));
  t.pon(415, t.X(414) - d.bl / 2.0 + 0.03, t.Y(414));
  t.pon(416, t.X(415), t.Y(415) + 0.05);
  t.pon(417, t.X(416) + d.bl / 2.0 - 0.03, t.Y(416) + (d.bl / 2.0 - 0.03) * i);
  t.pon(418, t.X(417) - d.els * i, t.Y(417) + d.els);
  t.pon(419, t.X(418) - d.als, t.Y(418) - d.als * i);
  t.pon(420, t.X(419) + d.els * i, t.Y(419) - d.els);
  t.pon(421, t.X(416) - 0.06, t.Y(416) - 0.06 * i);
  t.pon(422, t.X(415) - 0.06, t.Y(415));
  t.pon(405, abierto ? t.X(411) + d.Bi : t.X(404), t.Y(404) - d.he3);
  t.pon(406, t.X(405) + d.Lp, t.Y(405));
  t.pon(407, t.X(406), t.Y(406) - std::fabs(d.Hz));
  t.pon(408, t.X(407) - d.Lp - d.Bi - d.Lt, t.Y(407));
  t.pon(409, t.X(408), t.Y(406));
  t.pon(410, t.X(411), t.Y(405));
  t.pon(426, t.X(404), t.Y(411));
  if (EC2) t.pon(423, t.X(410) - d.Bi, t.Y(410));
}

void dibuja_seccion(datos_hoja_estribo& hoja) {
  const int n = hoja.k;
  datos_geometria& g = hoja.geometria[n];
  const datos_seccion d = lee_datos_seccion(g);

  // Records.
  for (int b = 1; b <= 2; ++b) {
    try {
      hoja.geometria[b].separacion_neoprenos = formatea_general(separacion_apoyos_seccion(hoja, b));
    } catch (const DatoHojaNoValido& e) {
      escribe_mensaje_menu("Separación de neoprenos del estribo " + entero_a_texto(b) +
                           " no calculada: " + e.motivo);
    }
  }
  if (!d.Bi_nuevo.empty()) g.Bi = d.Bi_nuevo;

  TrazoHoja t(hoja);
  puntos_seccion(t, d, hoja.x0, hoja.y0);

  t.capa("CONTORNO");
  hoja.atributos.AlturaTexto = altura_texto_cotas;
  if (d.tipo == "EC2") t.lineas({{403, 423}, {423, 405}});

  Ptos& p = hoja.puntos;
  if (d.pilotes) {
    if (d.tipo == "EFL")
      dibuja_pilote_central_estribo(hoja.entidades, n, p, hoja.atributos, hoja.geometria, t.X(412),
                                    t.Y(412), t.X(404), t.Y(412));
    else
      dibuja_fila_pilotes_estribo(hoja.entidades, n, p, hoja.atributos, hoja.geometria, t.X(408),
                                  t.Y(408), t.X(407), t.Y(407));
  }

  t.capa("CONTORNO");
  hoja.atributos.AlturaTexto = altura_texto_cotas;
  t.lineas({{401, 402}, {402, 403}, {403, 404}});
  if (d.tipo == "EAB" || d.tipo == "SAB")
    t.lineas({{404, 426}, {426, 405}});
  else
    t.linea(404, 405);
  t.lineas({{405, 406},
            {406, 407},
            {407, 408},
            {408, 409},
            {409, 410},
            {410, 411},
            {411, 412},
            {412, 413},
            {413, 422}});
  t.lineas({{415, 414},
            {415, 416},
            {416, 417},
            {417, 418},
            {418, 419},
            {419, 420},
            {420, 421},
            {421, 422}});
  t.linea(401, 414);

  if (!hoja.con_armadura)
    dibuja_linea_corte_dxf(hoja.entidades, t.X(408), t.Y(408), t.X(407), t.Y(407), 0.0, 0.0, 0.0,
                           hoja.atributos);

  // The strip at the foot of the back face, 0.4 by 0.05.
  const double x10 = t.X(410), y10 = t.Y(410);
  t.linea(x10, y10, x10 - 0.4, y10);
  t.linea(x10 - 0.4, y10, x10 - 0.4, y10 + 0.05);
  t.linea(x10 - 0.4, y10 + 0.05, x10, y10 + 0.05);
  t.linea(x10, y10 + 0.05, x10, y10);

  // The waterproofing line 0.02 behind the back face.
  t.linea(x10, y10, x10 - 0.02, y10);
  t.linea(x10 - 0.02, y10, t.X(411) - 0.02, t.Y(411));
  t.linea(t.X(411) - 0.02, t.Y(411), t.X(412) - 0.02, t.Y(412));
  t.linea(t.X(412) - 0.02, t.Y(412), t.X(413) - 0.02, t.Y(413));
  t.linea(t.X(413) - 0.02, t.Y(413), t.X(413), t.Y(413));

  // Below the far end of the slab.
  t.linea(t.X(420), t.Y(420), t.X(420), t.Y(420) - 0.1);
  t.linea(t.X(420), t.Y(420) - 0.1, t.X(413), t.Y(422) - 0.05);

  t.capa("COTAS");
  hoja.atributos.AlturaTexto = altura_texto_cotas;
  if (!hoja.con_armadura)
    acota_vista_estribo(hoja.entidades, hoja.extremos, p, hoja.atributos, hoja.x0, hoja.y0,
                        vista_cotas_estribo::secciones);
  t.capa("NOTAS");
  hoja.atributos.AlturaTexto = altura_texto_notas;
  if (!hoja.con_armadura) dibuja_detalle_seccion_1_1(hoja);
}

}  // namespace

void dibuja_secciones_estribo(datos_hoja_estribo& hoja) {
  hoja.x0 = 400.0;
  try {
    dibuja_seccion(hoja);
  } catch (const DatoHojaNoValido& e) {
    escribe_mensaje_menu("Sección del estribo " + entero_a_texto(hoja.k) +
                         " no dibujada: " + e.motivo);
  }
}
