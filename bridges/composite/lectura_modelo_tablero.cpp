// The deck-model reading of the pre-process, the phase of every bar and the ".FCK" listing.

#include "bridges/composite/lectura_modelo_tablero.hpp"

#include <string>

#include "bridges/composite/datos_generales_dat_tablero.hpp"
#include "bridges/composite/lectores_planta_tablero.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/cpa_generales.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/pilas_secciones_tipo.hpp"

namespace {

constexpr int kPuenteLosa = 0;
constexpr int kPuenteVigas = 1;
constexpr int kPuenteMixto = 2;
constexpr int kPrimeraBarraPila = 1000;    // pier bar m is 1000 + m
constexpr int kPrimeraBarraEstribo = 2000;  // abutment bars 2001 and 2002
constexpr int kSangria = 5;
constexpr int kModuloGeneracion = 1;  // module line of the model-generation listings

void muestra_estado(SalidaEstado* estado, const std::string& texto) {
  if (estado && !texto.empty()) estado->muestra_estado(texto);
}

// Whether bar b lies in some block of phase p.
bool barra_en_fase(int p, int b) {
  const proceso_losa& pc = ProcesoConstructivoTablero;
  for (int k = 1; k <= pc.num_bloques[p]; ++k)
    if (pc.barra_inicial[p][k] <= b && b <= pc.barra_final[p][k]) return true;
  return false;
}

std::string margen() { return std::string(kSangria, ' '); }

}  // namespace

bool barra_deja_bloques_en_fase(int p, int b) {
  if (barra_en_fase(p, b)) return false;
  return p == 1 || barra_en_fase(p - 1, b);
}

void asigna_fase_barras() {
  const int fases = ProcesoConstructivoTablero.num_fases;
  const int barras = NumeroVanos * DivisionesVano;
  for (int p = fases; p >= 1; --p)
    for (int k = 1; k <= barras; ++k)
      if (barra_deja_bloques_en_fase(p, k)) FaseBarra[k] = static_cast<std::int16_t>(p);
  for (int p = fases; p >= 1; --p)
    for (int m = 1; m <= NumeroVanos; ++m)
      if (barra_deja_bloques_en_fase(p, kPrimeraBarraPila + m))
        FaseBarra[barras + m] = static_cast<std::int16_t>(p);
  for (int p = fases; p >= 1; --p)
    for (int m = 1; m <= 2; ++m)
      if (barra_deja_bloques_en_fase(p, kPrimeraBarraEstribo + m))
        FaseBarra[barras + NumeroVanos + m] = static_cast<std::int16_t>(p);
}

void escribe_fck_fases() {
  const proceso_losa& pc = ProcesoConstructivoTablero;
  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + ".FCK");
  escribe_cabecera_listado(f, TituloProyecto, kModuloGeneracion, kSangria);
  f.escribe_linea();
  f.escribe_linea();
  const std::string separador = margen() + std::string(74, '_');
  f.escribe_linea(margen() + "RESISTENCIA CARACTERISTICA DEL HORMIGON EN CADA FASE");
  f.escribe_linea();
  f.escribe_linea(margen() + "No. Fases:" + alinea_derecha(entero_a_texto(pc.num_fases), 8));
  f.escribe_linea();
  f.escribe_linea(separador);
  f.escribe_linea(margen() + "Fase            barra            fckj  ");
  f.escribe_linea(margen() + "               [días]           [kg/cm2]");
  f.escribe_linea(separador);
  f.escribe_linea();
  for (int p = 1; p <= pc.num_fases; ++p)
    for (int b = 1; b <= NumeroBarrasTablero; ++b) {
      std::string linea = margen();
      linea += b == 1 ? alinea_derecha(entero_a_texto(p), 3) + std::string(8, ' ')
                      : std::string(11, ' ');
      linea += alinea_derecha(entero_a_texto(b), 9);
      const int primera = FaseBarra[b];
      // A bar that never becomes active (no first phase) has no strength in any phase.
      if (primera >= 1 && p >= primera)
        linea += formatea_fijo(
            alfa_fc(pc.fecha_tesado[p] - pc.fecha_hormigonado[primera]) * FckHormigon, 0, 18);
      else
        linea += alinea_derecha("-1", 18);
      f.escribe_linea(linea);
    }
  f.cierra();
}

void lee_modelo_tablero(const std::string& archivo_datos, SalidaProgreso* progreso,
                        SalidaEstado* estado) {
  reinicia_modelo_tablero();
  CalculaLuzMediaTablero = suma_coeficientes_fases;

  // 1. Structure type (and the section code).
  int tipo = -1;
  std::string texto_estado;
  lee_tipo_de_puente(archivo_datos, tipo, CodigoDefSecciones, texto_estado);
  muestra_estado(estado, texto_estado);
  // 2, 3. General data and materials.
  lee_datos_generales_zevu(TituloProyecto, NumeroVanos, DivisionesVano);
  lee_caracteristicas_materiales_tablero(progreso);
  // 4. Construction process of slab and beam decks.
  if (tipo == kPuenteLosa || tipo == kPuenteVigas) {
    texto_estado.clear();
    lee_proceso_constructivo_vigas(ProcesoConstructivoTablero, EdadesVigas, texto_estado);
    muestra_estado(estado, texto_estado);
  }
  // 5. Voids and prestress of slab decks.
  if (tipo == kPuenteLosa) {
    lee_aligeramientos_zevu(progreso);
    lee_pretensado_tablero(progreso);
  }
  // 6. Loads.
  if (tipo == kPuenteMixto)
    lee_cargas_MX(NumeroVanos, CargasTablero, NumeroCarrosTipo, CarrosTipo);
  else
    lee_cargas_tablero(CargasTablero, NumeroCarrosTipo, CarrosTipo, progreso);
  // 7. Permanent bearings.
  Lee_Geometria_apoyos(archivo_datos, NumeroVanos, ApoyosTablero);
  // 8. Provisional bearings, setting-out and the single-value blocks.
  lee_apoyos_provisionales(progreso);
  lee_replanteo_con_aviso(progreso);
  lee_anclaje_pretensado();
  lee_deformaciones_reologicas();
  lee_prueba_carga(progreso);
  lee_descenso_apoyos_tablero(progreso);
  lee_recubrimiento(progreso);
  lee_ancho_riostra();
  // 9. Piers.
  lee_pilas_secciones_tipo(archivo_datos, NumeroSeccionesTipoPila, SeccionesTipoPila);
  lee_definicion_pilas_zevu(progreso);
  // 10. Load cases, combinations, skews, prestress factors, concrete model.
  progreso_tablero(progreso, "Lectura coeficientes de ponderación...");
  lee_hipotesis_combinaciones_modos();
  lee_esviaje_apoyos();
  lee_coef_ponderacion_pretensado();
  lee_modelo_Ec_tablero();
  // 11. Phases of the bars, the strength listing, span lengths.
  asigna_fase_barras();
  escribe_fck_fases();
  calcula_longitudes_vanos();
  // 12. Load test vehicle and speed.
  lee_camion_prueba_carga();
  lee_velocidad_maxima();
  // 13. First general-data listing.
  escribe_datos_generales_dat_zevu(estado);
}
