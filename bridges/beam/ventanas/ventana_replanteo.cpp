// The setting-out calculator window.

#include "bridges/beam/ventanas/ventana_replanteo.hpp"

#include <string>
#include <vector>

#include "bridges/beam/archivo_datos_vigas.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "geometry/ejes_alzado.hpp"
#include "geometry/ejes_planta.hpp"
#include "geometry/lectura_ejes_planta.hpp"

namespace bridges::beam {

TQVp0RepUTLF* QVp0RepUTLF = nullptr;

namespace {

// Rows of the list (from 1).
constexpr int kFilaPk = 1;
constexpr int kFilaD = 2;
constexpr int kFilaX = 3;
constexpr int kFilaY = 4;
constexpr int kFilaCotaEje = 5;
constexpr int kFilaAzimut = 6;
constexpr int kFilaCotaD = 7;
constexpr int kFilaPendiente = 8;
constexpr int kFilaPeralteIzq = 9;
constexpr int kFilaPeralteDer = 10;
constexpr int kNumFilas = 10;

const char* const kEjeNoValido = "El número del eje no es válido.";
const char* const kTitulosResultados =
    " S/I Nº EJE    P.K.       X        Y             AZ      Z,eje      d      z[d]      z'[%]  "
    "PerIzq[%] PerDer[%]    Fecha/Hora";
const char* const kCabeceraDatos = "[DATOS REPLANTEO m %]";

// The columns of a result line after the axis: the row and its width.
struct Columna {
  int fila;
  int ancho;
};
const std::vector<Columna> kColumnas{
    {kFilaPk, 10}, {kFilaX, 10},    {kFilaY, 10},        {kFilaAzimut, 10},    {kFilaCotaEje, 8},
    {kFilaD, 8},   {kFilaCotaD, 8}, {kFilaPendiente, 8}, {kFilaPeralteIzq, 8}, {kFilaPeralteDer, 8},
};

}  // namespace

TQVp0RepUTLF::TQVp0RepUTLF() {
  Name = "QVp0RepUTLF";
  Caption = "DEz0UTL - Cálculo de Datos de Trazado";
  SetBounds(0, 0, 436, 500);  // the controls fill a client area of 420 x 460

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 8, 396, 44);
  RadioGroup1->Caption = "Elegir Eje Sup o Eje Inf";
  RadioGroup1->Columns = 2;
  RadioGroup1->Items.Add("EJE SUPERIOR");
  RadioGroup1->Items.Add("EJE INFERIOR");
  RadioGroup1->ItemIndex = 0;
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  // The window opens on the upper family: its axes are listed as it shows, once there is a data
  // file to read them from (an axis already listed and chosen stays as it was).
  OnShow = [this] {
    if (ComboBox1->Items.Count() == 0 && !ArchivoDatos.empty()) RadioGroup1Click();
  };

  StaticText1 = crea<ui::Label>("StaticText1", nullptr, 8, 66, 70, 16);
  StaticText1->Caption = "Nº del EJE";
  ComboBox1 = crea<ui::ComboBox>("ComboBox1", nullptr, 84, 62, 80, 22);
  ComboBox1->Sorted = true;
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  Label1 = crea<ui::Label>("Label1", nullptr, 176, 66, 228, 16);
  Label1->Caption = "PK Min =  |  PK Max =";

  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", nullptr, 8, 92, 396, 240);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Variable", "Valor"};
  for (const char* fila : {"P.K. del Eje  =", "d = 0.00", "X =", "Y =", "Z, eje =", "Az =",
                           "Z [d] =", "Z' [%] =", "PerIzq[%] =", "PerDer[%] ="})
    ValueListEditor1->Strings.Add(fila);

  BitBtn1 = crea<ui::BitBtn>("BitBtn1", nullptr, 8, 342, 120, 28);
  BitBtn1->Caption = "Actualizar";
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  Button1 = crea<ui::Button>("Button1", nullptr, 284, 342, 120, 28);
  Button1->Caption = "Mandar a archivo";
  Button1->OnClick = [this] { Button1Click(); };

  Label2 = crea<ui::Label>("Label2", nullptr, 8, 384, 200, 16);
  Label2->Caption = "Archivo de Resultados";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 8, 404, 396, 22);
  Edit1->Text = "Replanteo.DAT";
}

namespace {

FamiliaEjes familia_de(const ui::RadioGroup& r) {
  return r.ItemIndex == 0 ? FamiliaEjes::Superior : FamiliaEjes::Inferior;
}

std::string cabecera_planta(FamiliaEjes f) {
  return f == FamiliaEjes::Superior ? "**DEF_EJES_PLANTA_SUP" : "**DEF_EJES_PLANTA_INF";
}

// The family's plan axes with their chainages.
void lee_ejes_preparados(FamiliaEjes f, int& num, TEjesPlanta& ejes) {
  lee_ejes_planta(num, ejes, cabecera_planta(f));
  for (int k = 1; k <= num; ++k) calcula_pk_tramos_eje(ejes[k]);
}

std::string rango_pk(const eje_planta& eje) {
  const double minimo = eje.num_tramos > 0 ? eje.tramos[1].pk_inicio : eje.pk_inicial;
  const double maximo = eje.num_tramos > 0 ? eje.tramos[eje.num_tramos].pk_fin : eje.pk_inicial;
  return "PK Min = " + formatea_fijo(minimo, 3) + " | PK Max = " + formatea_fijo(maximo, 3);
}

// The combo's text as an axis number among the num axes read; false when it is none.
bool eje_elegido(const ui::ComboBox& c, int num, int& eje) {
  bool ok = false;
  lee_entero_flag(c.Text, eje, ok);
  return ok && eje >= 1 && eje <= num;
}

// Without a project data file nothing can be read: the handlers tell so rather than name an empty
// file.
bool hay_archivo_datos() {
  if (!ArchivoDatos.empty()) return true;
  muestra_mensaje(MensajeSinArchivoDatos);
  return false;
}

}  // namespace

void TQVp0RepUTLF::RadioGroup1Click() {
  ComboBox1->Clear();
  if (!hay_archivo_datos()) return;
  int num = 0;
  TEjesPlanta ejes;
  lee_ejes_planta(num, ejes, cabecera_planta(familia_de(*RadioGroup1)));
  // The list keeps its items sorted as text: "1", "10", "11", "2" ...
  for (int k = 1; k <= num; ++k) {
    const std::string texto = entero_a_texto(k);
    int i = 0;
    while (i < ComboBox1->Items.Count() && ComboBox1->Items[i] < texto) ++i;
    ComboBox1->Items.Insert(i, texto);
  }
}

void TQVp0RepUTLF::ComboBox1Change() {
  BitBtn1->Enabled = false;
  int eje = 0;
  bool ok = false;
  lee_entero_flag(ComboBox1->Text, eje, ok);
  if (!ok || ArchivoDatos.empty()) return;
  int num = 0;
  TEjesPlanta ejes;
  lee_ejes_preparados(familia_de(*RadioGroup1), num, ejes);
  if (eje < 1 || eje > num) return;  // no such axis: nothing to show
  Label1->Caption = rango_pk(ejes[eje]);
  BitBtn1->Enabled = true;
}

void TQVp0RepUTLF::BitBtn1Click() {
  if (!hay_archivo_datos()) return;
  const FamiliaEjes familia = familia_de(*RadioGroup1);
  int num = 0;
  TEjesPlanta ejes;
  lee_ejes_preparados(familia, num, ejes);
  int eje = 0;
  if (!eje_elegido(*ComboBox1, num, eje)) {
    muestra_mensaje(kEjeNoValido);
    return;
  }
  Label1->Caption = rango_pk(ejes[eje]);

  double pk = 0.0, d = 0.0;
  bool ok_pk = false, ok_d = false;
  lee_real_flag(ValueListEditor1->Cells(1, kFilaPk), pk, ok_pk);
  lee_real_flag(ValueListEditor1->Cells(1, kFilaD), d, ok_d);
  if (!ok_pk || !ok_d) return;

  double x = 0, y = 0, azimut = 0, cota_eje = 0, cota_d = 0, pendiente = 0, izq = 0, der = 0;
  calcula_punto_replanteo(familia, eje, pk, d, x, y, azimut, cota_eje, cota_d, pendiente, izq, der);
  ui::ValueListEditor& v = *ValueListEditor1;
  v.SetCell(1, kFilaX, formatea_fijo(x, 3));
  v.SetCell(1, kFilaY, formatea_fijo(y, 3));
  v.SetCell(1, kFilaCotaEje, formatea_fijo(cota_eje, 3));
  v.SetCell(1, kFilaAzimut, formatea_fijo(azimut, 3));
  v.SetCell(1, kFilaCotaD, formatea_fijo(cota_d, 3));
  v.SetCell(1, kFilaPendiente, formatea_fijo(pendiente, 2));
  v.SetCell(1, kFilaPeralteIzq, formatea_fijo(izq, 2));
  v.SetCell(1, kFilaPeralteDer, formatea_fijo(der, 2));
}

void TQVp0RepUTLF::Button1Click() {
  // Everything is checked before the file is touched: a refused press writes nothing.
  if (!hay_archivo_datos()) return;
  if (RadioGroup1->ItemIndex != 0 && RadioGroup1->ItemIndex != 1) {
    muestra_mensaje("Elija el eje superior o el inferior.");
    return;
  }
  int eje = 0;
  if (!eje_elegido(*ComboBox1, kMaxEjesPlanta, eje)) {
    muestra_mensaje(kEjeNoValido);
    return;
  }
  double valores[kNumFilas + 1] = {};
  for (int fila = 1; fila <= kNumFilas; ++fila) {
    bool ok = false;
    lee_real_flag(ValueListEditor1->Cells(1, fila), valores[fila], ok);
    if (!ok) {
      muestra_mensaje("El valor de \"" + recorta(ValueListEditor1->Keys(fila)) +
                      "\" no es un número válido.");
      return;
    }
  }

  std::string linea = RadioGroup1->ItemIndex == 0 ? "  SUP  " : "  INF  ";
  linea += ComboBox1->Text + "  ";
  for (const Columna& c : kColumnas) linea += formatea_fijo(valores[c.fila], 3, c.ancho) + " ";
  linea += "    " + fecha_actual_texto() + " " + hora_actual_texto();

  const std::string archivo = CarpetaProyecto + Edit1->Text;
  TArchivoTexto f;
  if (existe_archivo_zir(archivo)) {
    abre_anadir_zir(f, archivo);
  } else {
    crea_archivo_zir(f, archivo);
    f.escribe_linea(kTitulosResultados);
    f.escribe_linea(kCabeceraDatos);
  }
  f.escribe_linea(linea);
  f.cierra();
}

}  // namespace bridges::beam
