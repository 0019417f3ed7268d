// The pier geometry program's run.

#include "drawings/piers/geometria_pilas.hpp"

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/comprobacion_datos_pilas.hpp"
#include "drawings/piers/cotas_vistas_pilas.hpp"
#include "drawings/piers/cuadro_pilas.hpp"
#include "drawings/piers/cuadros_apoyos_pilas.hpp"
#include "drawings/piers/detalles_pilas.hpp"
#include "drawings/piers/dibujo_3d_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

// ---------------------------------------------------------------- run

namespace {

// The intermediate record files, each after its memo line.
void crea_archivos_intermedios_geopil(int n) {
  escribe_mensaje_menu("Leyendo ficheros de entrada");
  escribe_mensaje_menu("DEFINICIÓN PILAS");
  Creaf_f_sf(n);
  escribe_mensaje_menu("PILAS SECCIONES TIPO");
  Creaf_f_Gsf();
  escribe_mensaje_menu("REPLANTEO APOYOS");
  Creaf_f_Z_pilas();
  escribe_mensaje_menu("COTAS CIMENTACION");
  Creaf_f_Z_Cim();
  escribe_mensaje_menu("APOYOS DEFINITIVOS");
  Creaf_f_Neop();
  escribe_mensaje_menu("GEOMETRIA SECCIONES");
  Creaf_Geom_Sec();
  escribe_mensaje_menu("DEFINICION ZAPATAS");
  Creaf_f_sz(n);
  escribe_mensaje_menu("ZAPATAS SECCIONES TIPO");
  Creaf_f_Gsz();
  escribe_mensaje_menu("CIMENTACION");
  Creaf_f_PilotCim();
  escribe_mensaje_menu("TERRENO");
  Creaf_f_Terreno();
  escribe_mensaje_menu("DIBUJO PILAS");
  Creaf_f_Dib_pil();
}

// A view in plan or elevation: its menu code, the words of its memo lines and remarks ("Dibujando
// pila <n>" + titulo; "DIBUJANDO ", "VISTA-", "FINAL_VISTA-" + nombre), how it is built, its centre
// lines (plan only) and dimensions, and the prefix of its element file.
struct VistaGeopil {
  int codigo;
  const char* titulo;
  const char* nombre;
  void (*arma)(int, Reg_PilaDibujo&);
  void (*ejes)(TArchivoTexto&, int, const Reg_PilaDibujo&, Reg_AtribDXF&);
  void (*acota)(TArchivoTexto&, int, const Reg_PilaDibujo&, Reg_AtribDXF&);
  const char* prefijo;
};
const VistaGeopil kVistasGeopil[] = {
    {kCodigoGeometriaPilasPlanta, " en Planta", "PLANTA", Armar_Planta, Ejes_cent_Planta,
     Cota_Planta, "Plant"},
    {kCodigoGeometriaPilasFrontal, "  Frontal", "FRONTAL", Armar_Frontal, nullptr, Cota_Frontal,
     "Front"},
    {kCodigoGeometriaPilasLateral, "  Lateral", "LATERAL", Armar_Lateral, nullptr, Cota_Lateral,
     "Later"},
};

// The views of support s into the open script, as the option code asks (the pier's model is
// built and each view rebuilds it in its own coordinates).
void dibuja_vistas_geopil(TArchivoTexto& cdl, int opcion, int s, Reg_PilaDibujo& tabla,
                          Reg_AtribDXF& atrib) {
  const std::string pila = std::to_string(s - 1);
  escribe_mensaje_menu("ARMAR PILA");
  Armar_Pila_3d(s, tabla);
  if (pide_vista_pilas(opcion, kCodigoGeometriaPilas3d)) {
    borra_memo_menu();
    escribe_mensaje_menu("Dibujando pila " + pila + " en 3D");
    escribe_mensaje_menu("DIBUJANDO VISTA 3-D");
    escribe_rem_cdl(cdl, "VISTA-3D");
    Dib_pila_3d(cdl, s, tabla, atrib);
    escribe_rem_cdl(cdl, "FINAL_VISTA-3D");
    escribe_mensaje_menu("CREAR PILA.TMP");
    Crear_File_pila(s, tabla, "Pila");
  }
  for (const VistaGeopil& v : kVistasGeopil) {
    if (!pide_vista_pilas(opcion, v.codigo)) continue;
    borra_memo_menu();
    escribe_mensaje_menu("Dibujando pila " + pila + v.titulo);
    escribe_mensaje_menu(std::string("DIBUJANDO ") + v.nombre);
    escribe_rem_cdl(cdl, std::string("VISTA-") + v.nombre);
    v.arma(s, tabla);
    Dib_pila_3d(cdl, s, tabla, atrib);
    if (v.ejes != nullptr) v.ejes(cdl, s, tabla, atrib);
    v.acota(cdl, s, tabla, atrib);
    escribe_rem_cdl(cdl, std::string("FINAL_VISTA-") + v.nombre);
    Crear_File_pila(s, tabla, v.prefijo);
  }
  if (pide_vista_pilas(opcion, kCodigoGeometriaPilasDetalles)) {
    borra_memo_menu();
    escribe_mensaje_menu("Dibujando detalle apoyo Frontal");
    // The lowest height the elevation detail reaches, where the plan detail goes below.
    double cota = 0.0;
    escribe_mensaje_menu("DIBUJANDO APOYOS");
    escribe_rem_cdl(cdl, "DETALLE-APOYOS");
    Detalle_Frontal(cdl, atrib, s, cota, tabla);
    borra_memo_menu();
    escribe_mensaje_menu("Dibujando detalle apoyo Planta");
    Detalle_Planta(cdl, atrib, s, cota, tabla);
    escribe_rem_cdl(cdl, "DETALLE-APOYOS");
  }
}

// The setting-out tables of drawing position i (the same tables in every pier's script).
void dibuja_cuadros_geopil(TArchivoTexto& cdl, int i, Reg_AtribDXF& atrib) {
  borra_memo_menu();
  escribe_mensaje_menu("Dibujando Cuadro Pilas");
  escribe_mensaje_menu("DIBUJANDO CUADRO PILAS");
  escribe_rem_cdl(cdl, "CUADRO-PILAS");
  dibuja_cuadro_replanteo_pilas(i, atrib, cdl);
  escribe_rem_cdl(cdl, "FINAL_CUADRO-PILAS");
  borra_memo_menu();
  escribe_mensaje_menu("Dibujando Cuadro Apoyos");
  escribe_rem_cdl(cdl, "CUADRO-APOYOS");
  dibuja_cuadro_replanteo_neoprenos(i, atrib, cdl);
  borra_memo_menu();
  escribe_mensaje_menu("Dibujando Cuadro Pots");
  dibuja_cuadro_replanteo_pots(i, atrib, cdl);
  escribe_rem_cdl(cdl, "FINAL_CUADRO-APOYOS");
}

// Pier i of the drawing list into BaseObra + "P" + i + ".cdl". A pier whose data cannot make a
// drawing is refused before its script is touched; one refused for going past the model's tables
// gets the script of an earlier run back. Both add their memo line to the result.
void dibuja_pila_geopil(int opcion, int i, Reg_AtribDXF& atrib, ResultadoPilas& resultado) {
  borra_memo_menu();
  escribe_mensaje_menu("Dibujando plano: " + std::to_string(i));
  const int s = lee_pila_dibujo(i);
  if (const std::string defecto = defecto_datos_geometria_pila(s); !defecto.empty()) {
    const std::string rechazo = texto_rechazo_pilas(s, defecto);
    escribe_seguimiento(rechazo);
    resultado.anota_rechazada(s, rechazo);
    return;
  }
  escribe_mensaje_menu("CREANDO CDL");
  const std::string base = BaseObra + "P" + std::to_string(i);
  const SalidasAnterioresPilas anteriores({base + ".cdl"});
  TArchivoTexto cdl;
  abre_archivo_cdl_pilas(base, cdl);
  escribe_mensaje_menu("DIBUJO PILAS");
  escribe_rem_cdl(cdl, "PILA-" + std::to_string(s));
  Reg_PilaDibujo tabla;
  // A model past its tables ends this pier's drawing (its builder has told it on the memo);
  // the script is closed as it stands and the next pier goes on.
  std::string rechazo;
  try {
    dibuja_vistas_geopil(cdl, opcion, s, tabla, atrib);
    if (pide_vista_pilas(opcion, kCodigoGeometriaPilasCuadros))
      dibuja_cuadros_geopil(cdl, i, atrib);
  } catch (const ErrorRango& e) {
    rechazo = texto_rechazo_pilas(s, e.what());
  }
  escribe_rem_cdl(cdl, "FINAL_PILA-" + std::to_string(s - 1));
  borra_memo_menu();
  borra_memo_menu();
  // Told again after the pier's memo is cleared, so that it stays in the tracking file.
  if (!rechazo.empty()) {
    escribe_seguimiento(rechazo);
    resultado.anota_rechazada(s, rechazo);
  } else {
    resultado.anota_dibujada(s);
  }
  Lib_pila_3d(s, tabla);
  cierra_archivo_cdl_pilas(cdl);
  // A pier refused on the way leaves the script of an earlier run as it was.
  if (!rechazo.empty()) anteriores.restaura();
}

}  // namespace

void crea_cdl_geometria_pilas(int& opcion) {
  // The run resolves its folders once and writes its tracking log once.
  const EjecucionPlanos ejecucion;
  ProgramaPilasActivo programa(ProgramaPilas::Geometria);
  // Files named without a folder (the pot-bearing catalogue) are found in the work's folder.
  entra_carpeta_obra_pilas();
  crea_seguimiento_obra();
  // The record files serve this run only (the next one writes them afresh): they go when it
  // ends, however it ends.
  struct BorraTemporales {
    ~BorraTemporales() {
      try {
        borra_temporales_pilas();
      } catch (...) {
      }
    }
  } borra_temporales;
  const int n = lee_numero_apoyos_pilas();
  Reg_AtribDXF atrib;
  inicializa_atributos_pilas(atrib);
  crea_archivos_intermedios_geopil(n);
  const int m = lee_numero_pilas_dibujo();
  // Each pier's end releases its solids; what a pier left when an error ended the run is
  // released here.
  const LiberaSolidosPila libera;
  // The piers refused are told again at the end: each pier's memo was cleared after it.
  ResultadoPilas resultado;
  for (int i = 1; i <= m; ++i) dibuja_pila_geopil(opcion, i, atrib, resultado);
  termina_ejecucion_pilas(resultado, "Se ha concluido con la creación de archivos CDL, DIva5",
                          "archivos CDL, DIva5");
}

void instala_programa_geometria_pilas() {
  ConductoresPlanos.crea_cdl_geometria_pilas = [](int& opcion) {
    crea_cdl_geometria_pilas(opcion);
  };
}
