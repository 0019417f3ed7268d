// The hypothesis runs of the beam-bridge window: one hypothesis into the forces, displacements and
// reactions tables, every hypothesis into the result files of the project's "Resultados" folder,
// the read-back of those files, the force diagrams, the group filter of the forces table and the
// hypothesis file shown as text.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bridges/beam/filtros_puente_vigas.hpp"
#include "bridges/beam/resultados_puente_vigas.hpp"
#include "bridges/beam/tablas_puente_vigas.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/mensajes_calculo.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/proceso.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "frame/solucion_lineal.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace bridges::beam {

namespace {

// Model the hypotheses other than 1 and 2 of a continuous deck run on.
constexpr const char* ModeloContinuo = "TableroVL.eDAT";
// Hides the bars of the rigid-link section file in the forces table.
constexpr const char* FiltroSinRigidas = "Nombre_Sec<>'RIG.sec'";

// Name of the bar's first section entry ("" when it has none).
std::string primera_seccion(const TBarra& barra) {
  return barra.Secciones.empty() ? std::string() : barra.Secciones[0].nombre_archivo;
}

// The first `n` columns of the grid read-only or not.
void columnas_solo_lectura(ui::DBGrid& rejilla, int n, bool solo_lectura) {
  for (int i = 0; i < n && i < rejilla.Columns.Count(); ++i)
    rejilla.Columns[i].ReadOnly = solo_lectura;
}

// Centred titles, right-aligned cells and the width given to the first `n` columns.
void formatea_columnas(ui::DBGrid& rejilla, int n, int ancho) {
  for (int i = 0; i < n && i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Alignment = ui::AlineacionTexto::taRightJustify;
    c.Width = ancho;
  }
}

// The reactions grid: its first eleven columns 80 wide, right-aligned under centred titles.
void formatea_rejilla_reacciones(ui::DBGrid& rejilla) {
  for (int c = 0; c < rejilla.Columns.Count() && c < 11; ++c) {
    ui::Columna& columna = rejilla.Columns[c];
    columna.Title.Alignment = ui::AlineacionTexto::taCenter;
    columna.Width = 80;
    columna.Alignment = ui::AlineacionTexto::taRightJustify;
  }
}

// The selected name of the hypothesis box: its text, or its selected item.
std::string hipotesis_elegida(const ui::ComboBox& caja) {
  if (!caja.Text.empty()) return caja.Text;
  if (caja.ItemIndex >= 0 && caja.ItemIndex < caja.Items.Count()) return caja.Items[caja.ItemIndex];
  return std::string();
}

// The box selects item i without running its events (as a program does).
void selecciona(ui::ComboBox& caja, int i) {
  caja.ItemIndex = i;
  caja.Text = caja.Items[i];
}

}  // namespace

HipotesisConservada::HipotesisConservada(ui::ComboBox& caja)
    : caja_(caja), nombre_(hipotesis_elegida(caja)) {}

HipotesisConservada::~HipotesisConservada() {
  const int i = caja_.Items.IndexOf(nombre_);
  if (i >= 0) selecciona(caja_, i);
}

bool TDUdUveasF::HayModeloAbierto() const {
  if (Estructura) return true;
  muestra_mensaje(MensajeSinModelo);
  return false;
}

void TDUdUveasF::EligeModeloHipotesis(int numero) {
  if (cambia_a_modelo_continuo(Estructura->NombreArchivo, numero, TableroContinuo)) {
    const std::string carpeta = Estructura->Carpeta;
    LeeEstructuraMemoria(carpeta, ModeloContinuo, Estructura);
  }
}

bool TDUdUveasF::ResuelveHipotesis(bool mensajes) {
  TEstructura& e = *Estructura;
  auto paso = [&](const char* texto) {
    if (mensajes && Mensajes1) Mensajes1->MensajeConRefresh(texto);
  };
  auto avanza = [&] {
    if (!mensajes || !ProgressBar1) return;
    ProgressBar1->Position = std::min(ProgressBar1->Position + 10, ProgressBar1->Max);
    ProgressBar1->Repaint();
  };
  if (mensajes && ProgressBar1) {
    ProgressBar1->Max = 70;
    ProgressBar1->Position = 0;
  }
  paso("..Matriz de rigidez");
  e.EnsamblaMatrizRigidez(true);
  avanza();
  paso("..Vector de Cargas");
  e.EnsamblaVectorCargas();
  avanza();
  paso("..Coacciones");
  e.AplicaCoacciones();
  avanza();
  paso("..Diagonalización");
  // The reduced stiffness matrix is a trace of the solution: written beside the model only with
  // the debug listings asked for.
  const bool resuelto = depuracion_pedida() ? e.ResuelveSistema() : ReduceMatrizBanda(e);
  if (resuelto && !depuracion_pedida()) SustituyeHaciaAtras(e);
  avanza();
  if (!resuelto) return false;  // the solver has told why
  paso("..Esfuerzos");
  e.CalculaEsfuerzos();
  avanza();
  return true;
}

void TDUdUveasF::ToolButton2Click() {
  if (!HayModeloAbierto()) return;
  TDUdUveDataModule1& dm = *DUdUveDataModule1;
  columnas_solo_lectura(*DBGridHip1, 8, false);

  // A diagram on the "Esfuerzos" frame is drawn again from the new table: the scale it needs is
  // read before anything is computed.
  if (FrameEsfuerzos->Esfuerzo >= 1 && FrameEsfuerzos->Esfuerzo <= 6)
    FrameEsfuerzos->CompruebaEscala();

  const std::string nombre = hipotesis_elegida(*ComboBoxEx1);
  const int numero = numero_hipotesis_modelo(nombre);
  TableroContinuo = lee_continuidad_tablero();
  EligeModeloHipotesis(numero);

  Estructura->LeeHipotesis(numero, true, nombre);
  if (!ResuelveHipotesis(false)) {
    columnas_solo_lectura(*DBGridHip1, 8, true);
    return;
  }
  TEstructura& e = *Estructura;
  // The reactions come from the supported rows the solution's assembly kept: no second assembly.
  e.CalculaReacciones();

  // Forces grid: twelve columns, the section name wider; displacements grid: ten columns.
  formatea_columnas(*DBGridHip1, 12, 70);
  for (int i = 0; i < 12 && i < DBGridHip1->Columns.Count(); ++i)
    if (DBGridHip1->Columns[i].FieldName == "Nombre_Sec") DBGridHip1->Columns[i].Width = 130;
  formatea_columnas(*DBGridDesplV1, 10, 70);

  ui::DataSet& esfuerzos = *dm.ClientDataSetHip1;
  esfuerzos.SetFiltered(false);
  llena_tabla_esfuerzos(e, esfuerzos);
  esfuerzos.SetFilter(FiltroSinRigidas);
  esfuerzos.SetFiltered(true);

  llena_tabla_desplazamientos(e, *dm.ClientDataSetDesplV1);

  columnas_solo_lectura(*DBGridHip1, 8, true);
  FrameEsfuerzos->LabeledEditFiltro1->Text = e.ListaGrupos;

  std::array<double, 6> sumas{};
  if (DBGridRea1 != nullptr) formatea_rejilla_reacciones(*DBGridRea1);
  escribe_tabla_reacciones(e, *dm.ClientDataSetRea1, sumas);
  for (TFrameEstr1* marco : {FrameEsfuerzos, FrameDesplazamientos, FrameReacciones})
    if (marco) marco->EscribeSumaReaTabla(sumas);
  RedibujaEsfuerzoHipotesis();
}

void TDUdUveasF::ToolButton4Click() {
  if (!HayModeloAbierto()) return;
  ToolButton2Click();
  FrameEsfuerzos->DiagramaDibujado = true;
}

void TDUdUveasF::ToolButton5Click() {
  if (!HayModeloAbierto()) return;
  if (Mensajes1) {
    Mensajes1->RichEdit1->borra();
    Mensajes1->Show();
    Mensajes1->MensajeConRefresh("Calculando Hipótesis");
  }
  const int n = ComboBoxEx1->Items.Count();
  ResultadosHips.Resultados.assign(n, TResultadosHip{});
  const std::string carpeta = carpeta_resultados();
  const HipotesisConservada elegida(*ComboBoxEx1);

  // The run's files are written whole or not at all: a run that stops removes every result file
  // it had written (each was created afresh by this run, so nothing older is lost with it).
  std::vector<std::string> escritos;
  std::string en_curso;
  bool singular = false;
  // A halt tells why in the message just before it (a result file that cannot be created).
  UltimoAviso ultimo;
  // The messages window's status line is the run's: the hypothesis reader tells there the rows
  // that load no bar.
  SalidaEstadoInstalada estado(Mensajes1 ? Mensajes1->StatusBar1 : salida_estado_principal());
  std::vector<std::string> sin_carga;  // the hypotheses with rows that load no bar
  try {
    for (int i = 0; i < n; ++i) {
      const std::string nombre = ComboBoxEx1->Items[i];
      en_curso = nombre;
      if (Mensajes1) Mensajes1->MensajeConRefresh(".Hipótesis: " + nombre);
      TResultadosHip& r = ResultadosHips.Resultados[i];
      r.Orden = i + 1;
      selecciona(*ComboBoxEx1, i);
      if (ToolBarInferior) ToolBarInferior->Repaint();

      // The number is read from the name as the single run reads it ("12.3" is hypothesis 12).
      const int numero = numero_hipotesis_modelo(nombre);
      EligeModeloHipotesis(numero);
      if (Estructura->LeeHipotesis(numero, true, nombre) > 0) sin_carga.push_back(nombre);
      escritos.push_back(carpeta + nombre + ".ESF");
      escritos.push_back(carpeta + nombre + ".RESF");
      EscritorResultadosHip escritor(carpeta, nombre);
      if (!ResuelveHipotesis(true)) {
        // The solver has told why: the run ends here.
        escritor.cierra();
        singular = true;
        throw Detencion("Sistema singular en la hipótesis " + nombre);
      }
      TEstructura& e = *Estructura;
      rellena_resultado_hip(r, nombre, i + 1, e.NumBarras);
      for (int b = 0; b < e.NumBarras; ++b) r.Esfuerzos[b] = e.Barras[b].Esfuerzos;

      if (Mensajes1) Mensajes1->MensajeConRefresh("..Escribiendo Resultados Hip");
      if (ProgressBar1) {
        ProgressBar1->Position = 0;
        ProgressBar1->Max = e.NumBarras;
      }
      for (int b = 0; b < e.NumBarras; ++b) {
        escritor.escribe_barra(b, e.Barras[b].Esfuerzos, primera_seccion(e.Barras[b]));
        if (ProgressBar1) ProgressBar1->Position = std::min(b + 1, ProgressBar1->Max);
      }
      escritor.cierra();
    }
  } catch (const ErrorPeticion& e) {
    for (const std::string& archivo : escritos) borra_fichero(archivo);
    if (Mensajes1) Mensajes1->Close();
    const auto* es = dynamic_cast<const ErrorES*>(&e);
    std::string motivo = singular ? "el sistema de ecuaciones es singular" : e.what();
    if (es != nullptr)
      motivo = motivo_error_es(*es);
    else if (!singular && motivo == Detencion().what() && !ultimo.ultimo.empty())
      motivo = ultimo.ultimo;
    muestra_mensaje("Cálculo de todas las hipótesis detenido en la hipótesis " + en_curso + " (" +
                    motivo + "): no se ha escrito ningún archivo de resultados.");
    throw Detencion();
  }

  if (Mensajes1) Mensajes1->Close();
  FrameEsfuerzos->DiagramaDibujado = true;
  std::string aviso_sin_carga;
  for (std::size_t i = 0; i < sin_carga.size(); ++i)
    aviso_sin_carga += (i == 0 ? "" : i + 1 == sin_carga.size() ? " y " : ", ") + sin_carga[i];
  if (!aviso_sin_carga.empty())
    aviso_sin_carga = (sin_carga.size() == 1 ? " La hipótesis " : " Las hipótesis ") +
                      aviso_sin_carga + (sin_carga.size() == 1 ? " tiene" : " tienen") +
                      " filas que no cargan ninguna barra (véanse sus listados .HIP.DAT).";
  muestra_mensaje("Cálculo de todas las hipótesis terminado: " + std::to_string(n) +
                  " hipótesis escritas en " + ruta_pantalla(carpeta) + " (.ESF y .RESF)." +
                  aviso_sin_carga);
}

void TDUdUveasF::LeeEsfuerzosHipotesis() {
  if (!HayModeloAbierto()) return;
  const int n = ComboBoxEx1->Items.Count();
  const int num_barras = Estructura->NumBarras;
  ResultadosHips.Resultados.assign(n, TResultadosHip{});
  const HipotesisConservada elegida(*ComboBoxEx1);
  for (int i = 0; i < n; ++i)
    rellena_resultado_hip(ResultadosHips.Resultados[i], ComboBoxEx1->Items[i], i + 1, num_barras);
  const std::string carpeta = carpeta_resultados();
  for (int i = 0; i < n; ++i) {
    selecciona(*ComboBoxEx1, i);
    TResultadosHip& r = ResultadosHips.Resultados[i];
    lee_esf(carpeta + ComboBoxEx1->Items[i] + ".ESF", num_barras, r);
    r.NumBarras = num_barras;
  }
}

void TDUdUveasF::DibujaEsfuerzoHipotesis(int componente) {
  if (!HayModeloAbierto()) return;
  TFrameEstr1& marco = *FrameEsfuerzos;
  marco.CompruebaEscala();
  marco.Esfuerzo = componente;
  DUdUveDataModule1->DataSetDibujado = DUdUveDataModule1->ClientDataSetHip1;
  RedibujaEsfuerzoHipotesis();
}

void TDUdUveasF::RedibujaEsfuerzoHipotesis() {
  TFrameEstr1& marco = *FrameEsfuerzos;
  if (!Estructura || marco.Esfuerzo < 1 || marco.Esfuerzo > 6) return;
  Estructura->DibujaDiagramaEsfuerzo(*marco.Image1, marco.Vista(),
                                     *DUdUveDataModule1->ClientDataSetHip1, marco.Esfuerzo,
                                     marco.CheckBoxEscala1->Checked, *marco.LabeledEditEscala1,
                                     marco.PuntosMaxX, marco.PuntosMaxY, marco.PuntosBaseX,
                                     marco.PuntosBaseY);
}

void TDUdUveasF::ToolButton16Click() { DibujaEsfuerzoHipotesis(1); }
void TDUdUveasF::ToolButton19Click() { DibujaEsfuerzoHipotesis(2); }
void TDUdUveasF::ToolButton15Click() { DibujaEsfuerzoHipotesis(3); }
void TDUdUveasF::ToolButton17Click() { DibujaEsfuerzoHipotesis(4); }
void TDUdUveasF::ToolButton11Click() { DibujaEsfuerzoHipotesis(5); }
void TDUdUveasF::ToolButton18Click() { DibujaEsfuerzoHipotesis(6); }

void TDUdUveasF::ToolButton13Click() {
  if (!HayModeloAbierto()) return;
  ui::DataSet& esfuerzos = *DUdUveDataModule1->ClientDataSetHip1;
  const std::string filtro = filtro_grupos(FrameEsfuerzos->LabeledEditFiltro1->Text);
  if (!filtro.empty()) esfuerzos.SetFilter(filtro);
  esfuerzos.SetFiltered(true);
}

void TDUdUveasF::ToolButton14Click() {
  if (!HayModeloAbierto()) return;
  DUdUveDataModule1->ClientDataSetHip1->SetFiltered(false);
}

namespace {

void carga_texto(ui::RichEdit& texto, const std::string& ruta) {
  if (!texto.Lines.LoadFromFile(ruta)) throw ErrorES(2, ruta);
}

}  // namespace

void TDUdUveasF::ToolButton6Click() {
  if (!HayModeloAbierto()) return;
  carga_texto(*RichEditCarga, Estructura->Carpeta + hipotesis_elegida(*ComboBoxEx1) + ".HIP");
}

void TDUdUveasF::ToolButton7Click() {
  if (!HayModeloAbierto()) return;
  carga_texto(*RichEditCarga, Estructura->Carpeta + hipotesis_elegida(*ComboBoxEx1) + ".HIP.DAT");
}

}  // namespace bridges::beam
