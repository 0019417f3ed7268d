#include "drawings/abutments/dxf_estribos.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/armadura_estribo.hpp"
#include "drawings/abutments/dibujo_armadura_estribo.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/abutments/pasos_estribo.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/resguardo_salidas.hpp"

double origen_x = 0.0;
double origen_y = 0.0;

namespace {

void a_carpeta(const std::string& carpeta) {
  if (!carpeta.empty()) fija_carpeta_actual(carpeta);
}

// The skew angle typed in the data window for abutment k (radians). A text that is not a number
// counts as 0, with the two memo lines of a value that is not numeric.
double esviaje_forzado_est(int k) {
  const std::string& texto =
      k == 1 ? AjustesEstribos.esviaje_forzado_1 : AjustesEstribos.esviaje_forzado_2;
  double angulo = 0.0;
  if (convierte_real(recorta(texto), angulo)) return angulo;
  escribe_mensaje_menu("dato no numérico en esviaje forzado: " + texto);
  escribe_mensaje_menu("asignaré un valor a esviaje forzado=0");
  return 0.0;
}

// The skew of abutment k into the drawing's copy; the cosine the sheets receive.
double fija_esviaje_estribo(int k, DatosEstribos& copia) {
  const int s = std::as_const(secciones_dibujar_est).seccion[k].punto;
  // A section number the deck table does not hold (no deck read for this abutment) is taken as a
  // section without a diaphragm line.
  const bool hay_seccion = s >= 1 && s <= kMaxSeccionesTablero;
  const SeccionTableroEst seccion =
      hay_seccion ? std::as_const(secciones_tablero_est).seccion[s] : SeccionTableroEst{};
  punto_replanteo_1& re1 = copia.re1.punto[k];
  datos_geometria& geometria = copia.geometria[k];
  if (!seccion.riostra) {
    // Square abutment: the records agree with the cosine the sheets get, so no sheet divides by 0.
    re1.cos_esvi = 1.0;
    re1.sen_esvi = 0.0;
    geometria.cos_esvi = 1.0;
    return 1.0;
  }
  double angulo = 0.0;
  if (AjustesEstribos.forzar_esviaje) {
    angulo = esviaje_forzado_est(k);
    re1.orientacion = -(angulo * 200.0 / std::numbers::pi - 100.0 + seccion.azimut);
  } else {
    angulo = calcula_angulo_complementario(seccion.azimut, seccion.orientacion);
    re1.orientacion = seccion.orientacion;
  }
  re1.azimut = seccion.azimut;
  re1.cos_esvi = std::cos(angulo);
  re1.sen_esvi = std::sin(angulo);
  geometria.cos_esvi = std::cos(angulo);
  return std::cos(angulo);
}

// Makes `dxf` from the entity file `entidades`: the header of the DXF settings, the entity lines,
// the end. A drawing that cannot be created is left as it was (the creation's message, then the
// run ends); one that fails while written is removed.
void escribe_dxf_estribos(const std::string& dxf, const std::string& entidades) {
  TArchivoTexto f;
  crea_archivo_dxf(f, dxf);
  if (!f.abierto()) detiene_programa();
  f.cierra();
  const std::vector<std::string> usadas = capas_entidades_dxf(entidades);
  escribe_o_descarta(dxf, f, [&] {
    escribe_cabecera_dxf(f, dxf, usadas);
    completa_archivo_dxf(f, entidades, capas_tabla_dxf(usadas));
  });
}

}  // namespace

void crea_archivo_entidades_est(TArchivoTexto& f, const std::string& base,
                                const std::string& parte) {
  crea_archivo(f, base + parte + ".tmf");
  if (!f.abierto()) detiene_programa();
}

void cierra_archivo_entidades_est(TArchivoTexto& f) { f.cierra(); }

void asigna_sufijo_pla(int opcion, std::string& parte) {
  if (opcion == kOpcionPlanoEstribos) parte = "-PLA";
}

void dibuja_geometria_estribo(TArchivoTexto& entidades, int /*opcion*/, bool con_armadura, int k,
                              double x0, double y0, const std::string& carpeta_trabajo,
                              DatosEstribos& copia) {
  a_carpeta(carpeta_trabajo);
  escribe_mensaje_menu("Dibujando Geometría");
  double cos_esvi = fija_esviaje_estribo(k, copia);

  datos_hoja_estribo hoja{.entidades = entidades,
                          .x0 = x0,
                          .y0 = y0,
                          .con_armadura = con_armadura,
                          .atributos = AtributosDXF,
                          .re1 = copia.re1,
                          .re3 = copia.re3,
                          .re5 = copia.re5,
                          .re6 = copia.re6,
                          .apoyos_tablero = apoyos_tablero_est,
                          .cotas = copia.cotas,
                          .k = k,
                          .peralte_losa = copia.peralte_losa,
                          .tabla_apoyos = copia.tabla_apoyos,
                          .tabla_estribos = copia.tabla_estribos,
                          .apoyos = copia.apoyos,
                          .aletas = copia.aletas,
                          .geometria = copia.geometria,
                          .extremos = extremos_dibujo_est,
                          .puntos = ptos_est,
                          .secciones = secciones_tablero_est,
                          .seccion = secciones_dibujar_est.seccion[k].punto,
                          .cos_esvi = cos_esvi};
  const std::string estribo = "DIBUJANDO ESTRIBO " + entero_a_texto(k);

  escribe_mensaje_menu(estribo + " FRONTAL");
  {
    // The front elevation works on its own copy of the elevation setting-out.
    const auto A03 = std::make_unique<replanteo_A03>(copia.A03);
    dibuja_alzado_frontal_estribo(hoja, *A03);
  }
  x0 = 100.0;
  escribe_mensaje_menu(estribo + " ALETAS");
  dibuja_aletas_estribo(hoja);
  x0 = 200.0;
  escribe_mensaje_menu(estribo + " PLANTA");
  dibuja_planta_estribo(hoja);
  x0 = 300.0;
  if (!con_armadura) {
    escribe_mensaje_menu(std::string(57, '.'));
    escribe_mensaje_menu(estribo + " CUADROS");
    dibuja_cuadros_replanteo_estribo(hoja);
    x0 = 400.0;
  }
  escribe_mensaje_menu(estribo + " SECCIONES");
  dibuja_secciones_estribo(hoja);
  x0 = 500.0;
  if (!con_armadura) {
    escribe_mensaje_menu(estribo + " SECCIONES");
    dibuja_neoprenos_estribo(hoja);
    x0 = 600.0;
  }
}

void dibuja_estribos(TArchivoTexto& entidades, const std::string& base_obra,
                     const std::string& carpeta_trabajo, bool con_armadura, int opcion,
                     int numero_estribos, const DatosEstribos& datos) {
  // The drawing's own copy: what the sheets and the generator write stays in it.
  const auto dibujo = std::make_unique<DatosEstribos>(datos);
  const int estribos = numero_estribos < kMaxEstribos ? numero_estribos : kMaxEstribos;
  origen_y = 0.0;
  for (int k = 1; k <= estribos; ++k) {
    origen_x = 0.0;
    AtributosDXF.Capa = "CONTORNO";
    AtributosDXF.AlturaTexto = altura_texto_cotas;
    ptos_est = Ptos{};
    {
      // The sheets of this abutment work on a copy of their own.
      const auto hojas = std::make_unique<DatosEstribos>(*dibujo);
      dibuja_geometria_estribo(entidades, opcion, con_armadura, k, origen_x, origen_y,
                               carpeta_trabajo, *hojas);
      toma_ancho_inferior_hojas_est(k, *hojas, *dibujo);
    }
    escribe_archivo_pto_estribo(base_obra, ptos_est, k);
    if (con_armadura) {
      genera_armadura_estribo(entidades, k, dibujo->geometria, dibujo->aletas, origen_x,
                              origen_y, dibujo->armadura);
      dibuja_armadura_estribo(entidades, k, AtributosDXF, ptos_est, dibujo->armadura);
      AtributosDXF.Entero2 = 0;
    }
    AtributosDXF.Capa = "CONTORNO";
    AtributosDXF.AlturaTexto = altura_texto_cotas;
    origen_y -= 100.0;
  }
}

void toma_ancho_inferior_hojas_est(int k, const DatosEstribos& hojas, DatosEstribos& dibujo) {
  const std::string& tipo = hojas.geometria[k].tipo;
  if (tipo == "EAB" || tipo == "SAB") dibujo.geometria[k].Bi = hojas.geometria[k].Bi;
}

void completa_dxf_geometria_est(const std::string& base) {
  escribe_dxf_estribos(base + "-Est.dxf", base + "-PLA.tmf");
  borra_fichero(base + "-PLA.tmf");
}

void completa_dxf_armadura_est(const std::string& base) {
  escribe_dxf_estribos(base + "-EstArm.dxf", base + "-PLAArm.tmf");
}

std::vector<std::string> salidas_estribos(const std::string& base_obra, bool con_armadura,
                                          int numero_estribos) {
  const std::string parte = con_armadura ? "Arm" : "";
  std::vector<std::string> r = {base_obra + "-PLA" + parte + ".tmf",
                                base_obra + "-Est" + parte + ".dxf"};
  for (int k = 1; k <= std::clamp(numero_estribos, 0, kMaxEstribos); ++k) {
    const std::string n = std::to_string(k);
    r.push_back(base_obra + "_" + n + ".pto");
    if (!con_armadura) continue;
    for (const char* e : {".tMp1", ".tmp", ".des", ".med", ".txt"})
      r.push_back(base_obra + "Med" + n + e);
    r.push_back(base_obra + n + ".resum");
    r.push_back(base_obra + n + "Barra.Aux");
  }
  return r;
}

void crea_dxf_estribos(const std::string& base_obra, bool con_armadura,
                       const std::string& carpeta_trabajo) {
  // The run resolves its folders once and writes its tracking log once, and reads each cutting
  // schedule once however many bars it draws from it.
  const EjecucionPlanos ejecucion;
  const AmbitoDespiecesEnMemoria despieces;
  toma_ajustes_estribos();
  // The data set lives on the heap for the run and goes with it, also when a step fails.
  const auto datos = std::make_unique<DatosEstribos>();
  bool encontrado = false;
  lee_datos_estribos(base_obra, con_armadura, carpeta_trabajo, *datos, encontrado);
  if (encontrado) {
    escribe_mensaje_menu("LECTURA FINALIZADA");
    a_carpeta(carpeta_trabajo);
    const int opcion = kOpcionPlanoEstribos;
    std::string parte;
    asigna_sufijo_pla(opcion, parte);
    if (con_armadura) {
      parte += "Arm";
      escribe_mensaje_menu("Opción :Armadura");
    }
    escribe_mensaje_menu("Creando Archivo: " + ruta_pantalla(base_obra + parte));
    // A run that fails from here on leaves the files of an earlier run as they were.
    const ResguardoSalidasPlanos resguardo(
        salidas_estribos(base_obra, con_armadura, datos->numero_estribos));
    TArchivoTexto entidades;
    const bool con_entidades = opcion > 100 && opcion < 115;
    if (con_entidades) crea_archivo_entidades_est(entidades, base_obra, parte);
    try {
      escribe_mensaje_menu("Archivo creado");
      escribe_mensaje_menu("Selecionando cantidad de secciones");
      escribe_mensaje_menu("Creando Plano DXF");
      if (opcion == kOpcionPlanoEstribos)
        dibuja_estribos(entidades, base_obra, carpeta_trabajo, con_armadura, opcion,
                        datos->numero_estribos, *datos);
      escribe_mensaje_menu("Finalizando archivo");
      cierra_archivo_entidades_est(entidades);
    } catch (...) {
      // A drawing that stopped halfway leaves no entity file to be taken for a whole one.
      try {
        entidades.cierra();
      } catch (const ErrorES&) {
        // The close of a file whose write failed fails too; the first failure is the one told.
      }
      resultado_es();
      if (con_entidades) borra_fichero(base_obra + parte + ".tmf");
      throw;
    }
    escribe_mensaje_menu("Completando Plano DXF ");
    if (opcion == kOpcionPlanoEstribos) {
      if (con_armadura)
        completa_dxf_armadura_est(base_obra);
      else
        completa_dxf_geometria_est(base_obra);
    }
  }
  escribe_mensaje_menu(
      "PROCESO      DE      CREACIÓN        DE      ARCHIVOS        CONCLUIDO");
  muestra_mensaje("Se ha conluido la creación de Archivos DXF, ZOri8");
}

void instala_programa_estribos() {
  ConductoresPlanos.crea_dxf_estribos = [](const std::string& base, const std::string&,
                                           const std::string&, const std::string& carpeta, int,
                                           bool con_armadura) {
    crea_dxf_estribos(base, con_armadura, carpeta);
  };
}
