/*
 * Holds the deck tables, sizes, text heights and settings that the abutment drawings share, and
 * the routines that clear a body or bearing record before it is filled. The links to the data
 * window are optional: without a window the shared values are still kept here.
 */
#include "drawings/abutments/datos_estribos.hpp"

TLucesTableroEst luces_tablero_est;
TSeccionesTableroEst secciones_tablero_est;
TSeccionesDibujarEst secciones_dibujar_est;
TApoyosTableroEst apoyos_tablero_est;
TExtremosDibujoEst extremos_dibujo_est;
Reg_ArmaduraPasivaTransversal armadura_transversal_est;

// The counts of deck spans, supports, bearings per support and sections to draw start at the
// bounds of their tables: 43, 44, 50 and 50.
std::int32_t numero_vanos = 43;
std::int32_t divisiones_vano = 30;
std::int32_t numero_soportes = 44;
std::int32_t numero_luces_tablero = 43;
std::int32_t numero_secciones_tablero = 0;
std::int32_t apoyos_por_soporte = 50;
std::int32_t numero_secciones_dibujar = 50;
std::int32_t numero_transversal = 0;
std::int32_t numero_riostra = 25;
std::int32_t filas_tipologia = 20;
std::int32_t grupos_tipologia = 6;

double altura_texto_cotas = 0.0;
double altura_texto_corte = 0.0;
double altura_texto_notas = 0.0;
double altura_texto_titulo = 0.0;

VentanaDatosEstribos* VentanaEstribos = nullptr;
std::string cabecera_pasada_est;
AjustesDatosEstribos AjustesEstribos;

// The header is stored first, window or not, because the next reader takes it from the variable.
void pasa_cabecera_est(const std::string& cabecera) {
  cabecera_pasada_est = cabecera;
  if (VentanaEstribos != nullptr) VentanaEstribos->pon_texto("Edit1", cabecera);
}

void toma_ajustes_estribos() {
  if (VentanaEstribos != nullptr) VentanaEstribos->copia_ajustes(AjustesEstribos);
}

// Assigning a fresh record zeroes the reals but leaves the texts empty, hence the list: a text
// field added to the record must be added here too, or it stays empty.
void pon_ceros_geometria(datos_geometria& g) {
  const std::int32_t apoyos = g.numero_apoyos;
  g = datos_geometria{};
  g.numero_apoyos = apoyos;
  for (std::string* t :
       {&g.tipo, &g.numero_estribo, &g.cimentacion, &g.terreno, &g.reserva, &g.Lt, &g.Lp, &g.Hz,
        &g.Bz, &g.total_pilotes, &g.numero_filas, &g.diametro, &g.voladizo_encepado, &g.npy,
        &g.npz, &g.dpy, &g.dpz, &g.arroba, &g.NF, &g.SF, &g.Bs, &g.P, &g.CF, &g.Hc, &g.Bi, &g.Hm,
        &g.Bm, &g.Bt, &g.Ht, &g.Hl, &g.Hl1, &g.Hl2, &g.Pt, &g.bl, &g.separacion_neoprenos,
        &g.angulo_inf, &g.param_inf, &g.anch_muro, &g.alt_muro})
    *t = "0";
}

void pon_ceros_apoyos(datos_geometria_apoyos& a) {
  for (std::string* t :
       {&a.numero_apoyos, &a.altura_bruta, &a.ancho, &a.largo, &a.tipo_provisional,
        &a.tipo_definitivo, &a.altura_neta, &a.deno, &a.L1, &a.L2, &a.ws, &a.deno_numero, &a.da,
        &a.d0, &a.di, &a.th, &a.h, &a.ta, &a.tb, &a.tr, &a.tl, &a.t6, &a.tp, &a.dt, &a.bp, &a.ls,
        &a.v})
    *t = "0";
  // The record is cleared in place, so positions 11 to 50 keep their former texts.
  for (int i = 1; i <= 10; ++i) a.d[i] = "0";
  a.angulo_peralte = 0.0;
}
