// One bearing in the front elevation, against hand geometry: elastomeric pads (types 0 and 1,
// rectangular and circular) and catalogue bearings (types 2, 3 and 4), on level and sloping seats,
// with line counts worked out by hand; and the bad data that skips a bearing.
//
// Hand data: bearing 2 of abutment 1 drawn at x0 = 10, y0 = 5; its seats ZAP 100 and ZNeopS
// 100.25, so D = 0.25 and the bearing is centred on ym = 5.125.
//   Pad 300 long, 400 wide, 52 high: w = 0.15, Hb = 0.052, notches p = 0.0375 wide, 0.052/12 deep.
//   Catalogue bearing: da 400, d0 300, di 252.5, th 100, ta 20, tb 15, tr 17.5, tl 20, t6 10,
//   tp 30, dt 100, ws 350 (mm): yb 5.075, ya 5.095, yp 5.125, band 5.11 to 5.1275, piston top
//   5.1475, block top 5.1575, top 5.175. The band takes 4 horizontal hatch lines (0 to 0.015) and
//   51 vertical ones (0 to 0.250).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawings/abutments/neoprenos_alzado_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

constexpr double kSinDato = -7.0;  // what the point table holds before the call

class NeoprenoAlzado : public PruebaHojasEstribo {
 protected:
  datos_hoja_estribo& prepara_nae(const std::string& tipo, double phi = 0.0) {
    datos_hoja_estribo& h = hoja_estribo(1);
    for (int k = 1; k <= 2000; ++k) {
      ptos_est.Ptos_x[k] = kSinDato;
      ptos_est.Ptos_y[k] = kSinDato;
    }
    datos_geometria_apoyos& a = h.apoyos[1];
    a.tipo_definitivo = tipo;
    a.angulo_peralte = phi;
    a.largo = "300";
    a.ancho = "400";
    a.altura_bruta = "52";
    a.da = "400";
    a.d0 = "300";
    a.di = "252.5";
    a.th = "100";
    a.ta = "20";
    a.tb = "15";
    a.tr = "17.5";
    a.tl = "20";
    a.t6 = "10";
    a.tp = "30";
    a.dt = "100";
    a.ws = "350";
    h.tabla_apoyos.SUP[1].ZNeopS[2] = "100.25";
    h.tabla_apoyos.INF[1].ZAP[2] = "100";
    memo_estribos.clear();
    return h;
  }
  std::vector<EntidadDxfLeida> dibuja_nae(datos_hoja_estribo& h, int i = 2) {
    dibuja_neopreno_alzado_estribo(entidades, AtributosDXF, ptos_est, 10.0, 5.0, h.tabla_apoyos,
                                   1, h.apoyos, i);
    return entidades_hoja();
  }
  void espera_nae(int k, double x, double y) {
    EXPECT_NEAR(ptos_est.Ptos_x[k], x, 1e-9) << "x of point " << k;
    EXPECT_NEAR(ptos_est.Ptos_y[k], y, 1e-9) << "y of point " << k;
  }
  bool dibujado_nae(int k) const { return ptos_est.Ptos_x[k] != kSinDato; }
};

struct PuntoNae {
  int k;
  double x, y;
};

// Lines whose both ends lie at level y (the file holds four decimals).
int horizontales_nae(const std::vector<EntidadDxfLeida>& es, double y) {
  int n = 0;
  for (const auto& e : es) n += std::fabs(e.y1 - y) < 1e-4 && std::fabs(e.y2 - y) < 1e-4;
  return n;
}

}  // namespace

TEST_F(NeoprenoAlzado, PadsByTypeAndShape) {
  struct Caso {
    const char* tipo;
    const char* largo;
    double w;
    std::size_t lineas;
    bool progreso;
  };
  const Caso casos[] = {
      {"1", "300", 0.15, 17, false},
      {"0", "300", 0.15, 35, true},
      // A circular pad shows its diameter and no progress line, even when notched.
      {"0", "0", 0.2, 35, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.largo);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_nae(c.tipo);
    h.apoyos[1].largo = c.largo;
    const std::vector<EntidadDxfLeida> es = dibuja_nae(h);
    EXPECT_EQ(es.size(), c.lineas);
    const bool progreso = std::find(memo_estribos.begin(), memo_estribos.end(),
                                    "Procesando:dibujo de neoprenos") != memo_estribos.end();
    EXPECT_EQ(progreso, c.progreso);
    const double w = c.w, g = 0.05, abajo = 5.125 - 0.026, arriba = 5.125 + 0.026;
    const PuntoNae esperados[] = {
        {251, 10 - w, 5},          {252, 10 - w - g, 5},      {253, 10 - w - g, abajo},
        {254, 10 - w, abajo},      {255, 10 - w, arriba},     {256, 10 - w - g, arriba},
        {257, 10 - w - g, 5.25},   {258, 10 - w, 5.25},       {259, 10 + w, 5.25},
        {260, 10 + w + g, 5.25},   {261, 10 + w + g, arriba}, {262, 10 + w, arriba},
        {263, 10 + w, abajo},      {264, 10 + w + g, abajo},  {265, 10 + w + g, 5},
        {266, 10 + w, 5},          {268, 10, 5.25},           {269, 10, abajo},
        {270, 10, arriba},
    };
    for (const PuntoNae& p : esperados) espera_nae(p.k, p.x, p.y);
    EXPECT_FALSE(dibujado_nae(267));
    // The outline starts and ends on the axis at the lower seat.
    EXPECT_NEAR(es[0].x1, 10, 1e-4);
    EXPECT_NEAR(es[14].x2, 10, 1e-4);
    EXPECT_NEAR(es[14].y2, 5, 1e-4);
    if (c.lineas == 17) {
      EXPECT_FALSE(dibujado_nae(271));
      continue;
    }
    // The notched top: six pieces of the top line between the notches (two meeting at the axis)
    // besides the pad's top and the two plinth steps, four notch bottoms e below it; the
    // right-most notch's corners kept.
    const double p = w / 4, e = 0.052 / 12;
    EXPECT_EQ(horizontales_nae(es, arriba), 6 + 3);
    EXPECT_EQ(horizontales_nae(es, arriba - e), 4);
    espera_nae(271, 10 + p / 2, arriba - e);
    espera_nae(272, 10 + 3 * p / 2, arriba);
    espera_nae(273, 10 + 5 * p / 2, arriba - e);
    espera_nae(274, 10 + 7 * p / 2, arriba);
    EXPECT_NEAR(es.back().x2, 10 + w, 1e-4);
  }
}

TEST_F(NeoprenoAlzado, SlopingSeatsFollowTheCrossFall) {
  const double phi = std::atan(0.05), s = std::sin(phi);
  datos_hoja_estribo& h = prepara_nae("1", phi);
  dibuja_nae(h);
  espera_nae(251, 9.85, 5 - 0.15 * s);
  espera_nae(252, 9.8, 5 - 0.2 * s);
  espera_nae(257, 9.8, 5.25 - 0.2 * s);
  espera_nae(260, 10.2, 5.25 + 0.2 * s);
  espera_nae(265, 10.2, 5 + 0.2 * s);
  espera_nae(266, 10.15, 5 + 0.15 * s);
  // The pad itself stays level, centred between the seats.
  espera_nae(254, 9.85, 5.099);
  espera_nae(262, 10.15, 5.151);

  lee_datos_hojas();
  datos_hoja_estribo& hc = prepara_nae("2", phi);
  dibuja_nae(hc);
  espera_nae(252, 10 - 0.25, 5 - 0.25 * s);
  espera_nae(265, 10 + 0.25, 5 + 0.25 * s);
  espera_nae(287, 10 - 0.225, 5.25 - 0.225 * s);
  espera_nae(288, 10 + 0.225, 5.25 + 0.225 * s);
}

TEST_F(NeoprenoAlzado, CatalogueBearingsByType) {
  struct Caso {
    const char* tipo;
    std::size_t lineas;  // 4 + 51 hatch lines, 38 lines of the bearing, 7 more for the key
    bool llave;
  };
  const Caso casos[] = {{"2", 93, false}, {"3", 93, false}, {"4", 100, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_nae(c.tipo);
    if (std::string(c.tipo) == "3") {
      h.apoyos[1].dt = "0";
      h.apoyos[1].t6 = "0";
    }
    const std::vector<EntidadDxfLeida> es = dibuja_nae(h);
    EXPECT_EQ(es.size(), c.lineas);
    EXPECT_TRUE(memo_estribos.empty());
    const double L2 = std::string(c.tipo) == "3" ? 5.1475 : 5.1575;
    const double dt = std::string(c.tipo) == "3" ? 0.0 : 0.1;
    const PuntoNae esperados[] = {
        {251, 9.8, 5},         {252, 9.75, 5},          {253, 9.75, 5.075},
        {254, 9.8, 5.075},     {263, 10.2, 5.075},      {264, 10.25, 5.075},
        {265, 10.25, 5},       {266, 10.2, 5},          {267, 10, 5},
        {269, 10, 5.075},      {270, 10, 5.11},         {271, 10 - 0.12625, 5.11},
        {272, 10.12625, 5.11}, {273, 9.85, 5.125},      {274, 10.15, 5.125},
        {275, 9.87375, 5.1275}, {276, 10.12625, 5.1275}, {277, 9.87375, 5.1475},
        {278, 10.12625, 5.1475}, {279, 10.12625, L2},   {280, 9.87375, L2},
        {281, 9.825, L2},      {282, 10.175, L2},       {283, 9.825, 5.175},
        {284, 10.175, 5.175},  {285, 9.775, 5.175},     {286, 10.225, 5.175},
        {287, 9.775, 5.25},    {288, 10.225, 5.25},     {289, 10 - dt / 2, 5.1475},
        {290, 10 - dt / 2, L2}, {291, 10 + dt / 2, 5.1475}, {292, 10 + dt / 2, L2},
        {293, 10, 5.1275},     {294, 10, 5.1475},       {295, 10, L2},
        {296, 10, 5.175},      {297, 10, 5.25},         {298, 10, 5.095},
    };
    for (const PuntoNae& p : esperados) espera_nae(p.k, p.x, p.y);
    EXPECT_FALSE(dibujado_nae(255));
    EXPECT_FALSE(dibujado_nae(268));
    // The hatch comes first: four horizontal lines down from the band top, then 51 vertical.
    for (int n = 0; n < 4; ++n) {
      EXPECT_NEAR(es[n].y1, 5.1275 - 0.005 * n, 1e-4);
      EXPECT_NEAR(es[n].x2 - es[n].x1, 0.2525, 2e-4);
    }
    for (int n = 0; n < 51; ++n) {
      EXPECT_NEAR(es[4 + n].x1, 9.87375 + 0.005 * n, 1e-4);
      EXPECT_NEAR(es[4 + n].y2, 5.11, 1e-4);
    }
    EXPECT_EQ(dibujado_nae(450), c.llave);
    if (!c.llave) continue;
    const PuntoNae llave[] = {{450, 9.95, 5.0975}, {451, 9.95, 5.1475}, {452, 9.95, 5.1575},
                              {453, 9.95, 5.2075}, {454, 10.05, 5.1975}, {455, 10.05, 5.1575},
                              {456, 10.05, 5.1475}, {457, 10.05, 5.1075}};
    for (const PuntoNae& p : llave) espera_nae(p.k, p.x, p.y);
  }
}

// The hatch offset is accumulated step by step: a band 0 high still gets its one line; a width of
// exactly 0.25 ends one line short of 51, because fifty steps of 0.005 add up to just over 0.25;
// a width of one step takes its far edge too.
TEST_F(NeoprenoAlzado, HatchCountsFollowTheAccumulatedStep) {
  struct Caso {
    const char* tr;
    const char* di;
    std::size_t horizontales, verticales;
  };
  const Caso casos[] = {{"0", "252.5", 1, 51}, {"17.5", "250", 4, 50}, {"17.5", "5", 4, 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tr) + " " + c.di);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_nae("2");
    h.apoyos[1].tr = c.tr;
    h.apoyos[1].di = c.di;
    const std::vector<EntidadDxfLeida> es = dibuja_nae(h);
    EXPECT_EQ(es.size(), c.horizontales + c.verticales + 38);
  }
}

// Bad data: a memo line naming the abutment and the bearing, the bearing not drawn, its points
// untouched; a type that is a number but not 0-4 draws nothing and says nothing.
TEST_F(NeoprenoAlzado, BadDataSkipsTheBearing) {
  struct Caso {
    const char* nombre;
    void (*cambia)(datos_hoja_estribo&);
    int i;
    const char* memo;  // nullptr: no memo line
  };
  const Caso casos[] = {
      {"tipo x", [](datos_hoja_estribo& h) { h.apoyos[1].tipo_definitivo = "x"; }, 2,
       "Estribo 1, apoyo 2: tipo de apoyo \"x\" no es un número; no se dibuja"},
      {"tipo 5", [](datos_hoja_estribo& h) { h.apoyos[1].tipo_definitivo = "5"; }, 2, nullptr},
      {"tipo 2.5", [](datos_hoja_estribo& h) { h.apoyos[1].tipo_definitivo = "2.5"; }, 2,
       nullptr},
      {"neopreno nulo",
       [](datos_hoja_estribo& h) {
         h.apoyos[1].largo = "0";
         h.apoyos[1].ancho = "0";
       },
       2, "Estribo 1, apoyo 2: neopreno sin dimensiones; no se dibuja"},
      {"altura nula", [](datos_hoja_estribo& h) { h.apoyos[1].altura_bruta = "0"; }, 2,
       "Estribo 1, apoyo 2: neopreno sin dimensiones; no se dibuja"},
      {"sin fila de catálogo",
       [](datos_hoja_estribo& h) {
         h.apoyos[1].tipo_definitivo = "3";
         h.apoyos[1].deno = "999";
         h.apoyos[1].da = "0";
         h.apoyos[1].di = "0";
         h.apoyos[1].th = "0";
       },
       2, "Estribo 1, apoyo 2: apoyo sin su fila del catálogo (999); no se dibuja"},
      {"cota vacía", [](datos_hoja_estribo& h) { h.tabla_apoyos.SUP[1].ZNeopS[2] = ""; }, 2,
       "Estribo 1, apoyo 2: ZNeopS \"\" no es un número; no se dibuja"},
      {"apoyo 16", [](datos_hoja_estribo&) {}, 16,
       "Estribo 1, apoyo 16: fuera de la tabla de replanteo de apoyos; no se dibuja"},
      {"banda enorme",
       [](datos_hoja_estribo& h) {
         h.apoyos[1].tipo_definitivo = "2";
         h.apoyos[1].tr = "1e9";
       },
       2, "Estribo 1, apoyo 2: banda del apoyo demasiado grande para rayarla; no se dibuja"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_nae("0");
    c.cambia(h);
    std::vector<EntidadDxfLeida> es;
    EXPECT_NO_THROW(es = dibuja_nae(h, c.i));
    EXPECT_TRUE(es.empty());
    EXPECT_FALSE(dibujado_nae(251));
    if (c.memo == nullptr) {
      EXPECT_TRUE(memo_estribos.empty());
    } else {
      EXPECT_EQ(memo_estribos, (std::vector<std::string>{"Error", c.memo}));
    }
  }
}

// In a whole geometry run every bearing of the project is drawn on its layer: abutment 1 two
// plain pads (17 lines each), abutment 2 three notched pads (35 each); none is skipped.
TEST_F(NeoprenoAlzado, WholeRunDrawsEveryBearingOfTheProject) {
  const auto dxf = corre_geometria_hojas(cuerpo_hojas("EC1", 1, "DIR", 1),
                                         cuerpo_hojas("EAB", 2, "PIL", 2), true);
  ASSERT_TRUE(std::filesystem::exists(dxf));
  for (const std::string& l : memo_estribos) EXPECT_EQ(l.find(", apoyo "), std::string::npos) << l;
  TArchivoTexto f;
  crea_archivo(f, sistema("capa.tmf"));
  Reg_AtribDXF capa;
  capa.Capa = "NEOPRENOS";
  escribe_linea_dxf(f, capa, 0, 0, 0, 1, 1, 0);
  f.cierra();
  // The front elevation of each row (x below 100); the bearings sheet draws on the same layer.
  int lineas[3] = {0, 0, 0};
  for (const auto& e : lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("obra-Est.dxf"))))
    if (e.tipo == "LINE" && e.capa == capa.Capa && e.x1 < 100.0) ++lineas[e.y1 > -50.0 ? 1 : 2];
  EXPECT_EQ(lineas[1], 2 * 17);
  EXPECT_EQ(lineas[2], 3 * 35);
}
