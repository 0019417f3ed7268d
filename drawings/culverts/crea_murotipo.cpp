#include "drawings/culverts/crea_murotipo.hpp"

#include <memory>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/armadura_murotipo.hpp"
#include "drawings/culverts/datos_murotipo.hpp"
#include "drawings/culverts/dibujo_barras_murotipo.hpp"
#include "drawings/culverts/lectura_murotipo.hpp"
#include "drawings/culverts/replanteo_murotipo.hpp"
#include "drawings/culverts/vistas_murotipo.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/resguardo_salidas.hpp"
#include "ui/servicios.hpp"

namespace {

constexpr int kModoGeometriaMurotipo = 100;
constexpr int kModoArmaduraMurotipo = 101;
// Each panel entry is drawn this far below the previous one.
constexpr double kSaltoEntradaMurotipo = 50.0;
constexpr const char* kAvisoTmfMurotipo = "File access error; Asignando Archivo .tmf";

void aviso_tmf_murotipo() {
  ui::servicios().dialogo_mensaje(kAvisoTmfMurotipo, ui::TipoMensaje::mtWarning, ui::mbOK);
}

bool es_separador_murotipo(char c) { return c == '\\' || c == '/'; }

// The project folder ending in a separator (BaseObra's own folder when none is set), so that
// the entity file and the DXF file of a span land in the same place.
std::string carpeta_murotipo() {
  std::string carpeta = CarpetaProyecto;
  if (carpeta.empty()) {
    const std::size_t corte = BaseObra.find_last_of("\\/");
    if (corte != std::string::npos) carpeta = BaseObra.substr(0, corte + 1);
  }
  if (!carpeta.empty() && !es_separador_murotipo(carpeta.back())) carpeta += '\\';
  return carpeta;
}

// The job name without its folder (BaseObra holds both).
std::string nombre_obra_murotipo() {
  const std::size_t corte = BaseObra.find_last_of("\\/");
  return corte == std::string::npos ? BaseObra : BaseObra.substr(corte + 1);
}

// The folder with its trailing separator taken off, as the entity file's name adds one.
std::string sin_separador_final_murotipo(std::string carpeta) {
  while (!carpeta.empty() && es_separador_murotipo(carpeta.back())) carpeta.pop_back();
  return carpeta;
}

std::string tmf_murotipo(const std::string& carpeta, const std::string& nombre_tramo) {
  return sin_separador_final_murotipo(carpeta) + "\\" + nombre_tramo + ".tmf";
}

// Why "**MUROS" gave nothing to draw, for the line that ends the run (the reader has shown its
// own box or memo lines already).
std::string motivo_sin_muros_murotipo() {
  const std::string archivo = ruta_pantalla(ArchivoDatos);
  if (!existe_archivo(ArchivoDatos)) return "no existe el archivo de puntos " + archivo;
  TArchivoTexto f;
  f.asigna(ArchivoDatos);
  bool hay_bloque = false;
  if (f.abre_lectura()) {
    while (!hay_bloque && !f.fin_archivo()) hay_bloque = f.lee_linea() == "**MUROS";
    f.cierra();
  } else {
    resultado_es();
  }
  if (!hay_bloque) return "falta **MUROS en el archivo de puntos " + archivo;
  return "**MUROS del archivo de puntos " + archivo +
         " no da ningún muro que dibujar (cantidades de muros, tramos o paneles no válidas)";
}

// Every file the run may write: per span its entity file, its drawing and its panel point file;
// in the reinforcement mode per wall the files of the detailing chain.
std::vector<std::string> salidas_murotipo(const DATOS_CANT_MURO_PREFABRICADO& muros, int modo,
                                          const std::string& carpeta, const std::string& prefijo) {
  std::vector<std::string> r;
  for (int p = 1; p <= muros.numero_muros; ++p) {
    for (int s = 1; s <= muros.muros[p].numero_tramos; ++s) {
      const std::string nombre_tramo = prefijo + entero_a_texto(p) + "T" + entero_a_texto(s);
      r.push_back(tmf_murotipo(carpeta, nombre_tramo));
      r.push_back(carpeta + nombre_tramo + ".dxf");
      r.push_back(archivo_puntos_murotipo(p, s));
    }
    if (modo != kModoArmaduraMurotipo) continue;
    const std::string n = entero_a_texto(p);
    for (const char* e : {".tMp1", ".aux", ".tmp", ".des", ".med", ".txt"})
      r.push_back(BaseObra + "Med" + n + e);
    r.push_back(BaseObra + n + "Barra.Aux");
  }
  return r;
}

void limpia_contorno_plano_murotipo(ContornoVistaMurotipo& c) {
  // The third coordinate is kept: the span setting-out and the plan only rewrite x and y.
  c.numero = 0;
  c.x.fill(0.0);
  c.y.fill(0.0);
  c.dato1 = c.dato2 = c.dato3 = 0.0;
}

// The drawings of one panel entry into the span's open entity file.
struct EntradaMurotipo {
  TArchivoTexto& entidades;
  DATOS_CANT_MURO_PREFABRICADO& muros;
  geometria_panel_prefabricado& geometria;
  double& origen_x;
  double& origen_y;
  double& acumulado_1;
  double& acumulado_2;
  int modo, p, s, j;
};

void dibuja_entrada_murotipo(EntradaMurotipo& e) {
  const std::string nombre_obra = nombre_obra_murotipo();
  const std::string nombre_panel =
      nombre_obra + "T" + entero_a_texto(e.s) + "T" + entero_a_texto(e.j);
  const std::string nombre_zapata = nombre_obra + "T" + entero_a_texto(e.s) + "zap";
  const std::string archivo_tipo = e.muros.muros[e.p].tramos[e.s].paneles[e.j].archivo_tipo;

  // The whole span is set out again for every entry.
  calcula_replanteo_tramo_murotipo(e.geometria, e.muros, e.s, e.p, tabla_replanteo_murotipo);
  lee_panel_tipo_murotipo(e.geometria, archivo_tipo);
  AtributosDXF.Entero2 = 0;
  AtributosDXF.Capa.clear();
  limpia_contorno_plano_murotipo(contorno_vista_6);
  dibuja_planta_murotipo(e.entidades, contorno_vista_6, e.origen_x, e.origen_y, e.geometria,
                         e.muros, e.modo, nombre_panel, archivo_tipo, e.j, e.s, e.p,
                         tabla_replanteo_murotipo, e.acumulado_1, e.acumulado_2);
  // The plan changes working values of the geometry: the views start from the file again.
  lee_panel_tipo_murotipo(e.geometria, archivo_tipo);
  dibuja_alzado_frontal_murotipo(e.entidades, contorno_vista_1, e.origen_x, e.origen_y,
                                 e.geometria, e.muros, e.modo);
  // Each side view gets the footing widths of its end of the entry.
  coloca_cotas_panel_murotipo(tabla_replanteo_murotipo, e.p, e.s, e.geometria, true, e.muros,
                              e.j);
  dibuja_alzado_lateral_murotipo(e.entidades, contorno_vista_2, e.origen_x, e.origen_y,
                                 e.geometria, e.muros, e.modo, e.j, e.s, e.p,
                                 tabla_replanteo_murotipo);
  coloca_cotas_panel_murotipo(tabla_replanteo_murotipo, e.p, e.s, e.geometria, false, e.muros,
                              e.j);
  dibuja_alzado_lateral_oculto_murotipo(e.entidades, contorno_vista_3, e.origen_x, e.origen_y,
                                        e.geometria, e.muros, e.modo, e.j, e.s, e.p,
                                        tabla_replanteo_murotipo);
  dibuja_cortes_e_murotipo(e.entidades, contorno_vista_4, e.origen_x, e.origen_y, e.geometria,
                           e.muros, e.j, e.s, e.p);

  AtributosDXF.Capa = "CUADRO_DE_DESPIECE";
  try {
    if (e.modo == kModoGeometriaMurotipo) {
      dibuja_alzado_panel_murotipo(e.entidades, contorno_vista_1, contorno_vista_2,
                                   contorno_vista_3, contorno_vista_4, contorno_vista_6, e.j,
                                   archivo_tipo, e.geometria, e.origen_y);
    } else {
      // The chain's files are named after the wall: n is the wall number p.
      const int n = e.p;
      if (e.j == 1) {
        crea_armadura_zapata_murotipo(e.entidades, nombre_zapata, n, e.origen_x, e.origen_y,
                                      archivo_tipo, e.geometria, e.muros, e.p, e.s, e.j);
      }
      crea_armadura_murotipo(e.entidades, nombre_panel, nombre_zapata, n, e.origen_x, e.origen_y,
                             archivo_tipo, e.geometria, e.muros, e.p, e.s, e.j);
    }
  } catch (...) {
    e.origen_y -= kSaltoEntradaMurotipo;
    throw;
  }
  e.origen_y -= kSaltoEntradaMurotipo;
}

}  // namespace

void lee_alturas_texto_murotipo() {
  double* const alturas[] = {&AlturaTexto1, &AlturaTexto2, &AlturaTexto3, &AlturaTexto4,
                             &AlturaTexto5, &AlturaTexto6, &AlturaTexto7, &AlturaTexto8,
                             &AlturaTexto9, &AlturaTexto10};
  const char* const campos[] = {"Edit410", "Edit411", "Edit412", "Edit413", "Edit423",
                                "Edit424", "Edit425", "Edit426", "Edit427", "Edit428"};
  for (int i = 0; i < 10; ++i) *alturas[i] = convierte_real_sistema(AjustesDXF.Texto(campos[i]));
}

void crea_muros_tipo(int modo) { calcula_muros_tipo(modo); }

void calcula_muros_tipo(int modo) {
  if (modo != kModoGeometriaMurotipo && modo != kModoArmaduraMurotipo) return;
  // The run's own data start at zero; the records are large, so they live on the heap.
  auto muros = std::make_unique<DATOS_CANT_MURO_PREFABRICADO>();
  auto geometria = std::make_unique<geometria_panel_prefabricado>();
  tabla_replanteo_murotipo = TablaReplanteoMurotipo{};
  // The bar drawers read each schedule once while it is not rewritten; the positions a drawing
  // needs and its schedule lacks are gathered for one line at the end.
  const AmbitoDespiecesEnMemoria despieces;
  reinicia_posiciones_sin_despiece_murotipo();

  lee_alturas_texto_murotipo();
  // Without a job every file name below would be empty.
  if (ArchivoDatos.empty()) {
    muestra_mensaje("No se ha elegido ninguna obra para los muros tipo");
    detiene_programa("no se ha elegido ninguna obra");
  }
  const bool leidos = lee_cantidad_muros_murotipo(*muros);
  escribe_mensaje_menu("Generando Geometría");
  // Nothing read: the guard or the reader has told why; the run ends there, with no drawing and
  // no success box.
  if (!leidos) detiene_programa(motivo_sin_muros_murotipo());

  const std::string carpeta = carpeta_murotipo();
  const std::string prefijo =
      nombre_obra_murotipo() + (modo == kModoArmaduraMurotipo ? "Arm" : "") + "M";
  // A run that fails once it has begun to write leaves the files of an earlier run as they were.
  const ResguardoSalidasPlanos resguardo(salidas_murotipo(*muros, modo, carpeta, prefijo));
  double origen_x = 0.0, origen_y = 0.0;
  for (int p = 1; p <= muros->numero_muros; ++p) {
    for (int s = 1; s <= muros->muros[p].numero_tramos; ++s) {
      const std::string nombre_tramo =
          prefijo + entero_a_texto(p) + "T" + entero_a_texto(s);
      TArchivoTexto entidades;
      const std::string tmf = tmf_murotipo(carpeta, nombre_tramo);
      entidades.asigna(tmf);
      if (!entidades.crea()) {
        // Nothing can be drawn into a file that is not open: the run ends naming it and the
        // cause, in its one message.
        throw ErrorES(resultado_es(), tmf);
      }
      double acumulado_1 = 0.0, acumulado_2 = 0.0;
      for (int j = 1; j <= muros->muros[p].tramos[s].numero_paneles; ++j) {
        EntradaMurotipo e{entidades, *muros,      *geometria,  origen_x, origen_y,
                          acumulado_1, acumulado_2, modo, p, s, j};
        dibuja_entrada_murotipo(e);
      }
      try {
        entidades.cierra();
      } catch (const ErrorES&) {
        // An entity file that did not close whole would make a drawing with entities missing:
        // the run ends naming it and the cause.
        resultado_es();
        throw;
      }
      // Read back from where it was written.
      ensambla_dxf_murotipo(nombre_tramo, p, carpeta);
    }
  }
  const std::string faltas = linea_posiciones_sin_despiece_murotipo();
  if (!faltas.empty()) escribe_mensaje_menu(faltas);
  ui::servicios().dialogo_mensaje("Se ha concluido satisfactoriamente",
                                  ui::TipoMensaje::mtInformation, ui::mbYes);
}

void ensambla_dxf_murotipo(const std::string& nombre_tramo, int /*muro*/,
                           const std::string& carpeta) {
  const std::string tmf = tmf_murotipo(carpeta, nombre_tramo);
  const std::string dxf = carpeta_murotipo() + nombre_tramo + ".dxf";
  // The entity file is opened first, so that a missing one leaves an earlier drawing whole.
  ensambla_dxf_entidades(tmf, dxf, aviso_tmf_murotipo);
}

void instala_programa_murotipo() {
  ConductoresPlanos.crea_muros_tipo = [](int& modo) { crea_muros_tipo(modo); };
}
