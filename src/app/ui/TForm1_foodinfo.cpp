// The food registers from the main window: opening and closing them, and a food's product page.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "food/FoodInfo.h"

#include <QDesktopServices>

Status TForm1::OpenFoodRegisters(const Places &places)
{
    FoodLookup *previous = state.registers.get();
    auto registers = std::make_unique<FoodRegisters>();
    registers->setTexts(&state.texts);
    if (Status s = registers->open(places); !s)
        return s;
    // A lookup put in place before start-up (a test's) stays.
    if (!state.foods || state.foods == previous)
        state.foods = registers.get();
    state.registers = std::move(registers);
    return Status::success();
}

void TForm1::CloseFoodRegisters()
{
    if (state.registers)
        state.registers->close();
}

QUrl TForm1::OpenProductInfo(const QString &code)
{
    if (!state.foods)
        return {};
    const QUrl url = ProductInfoUrl(code, *state.foods);
    if (url.isEmpty())
        return url;
    // A page that cannot be opened is not worth a message.
    if (OpenUrl)
        OpenUrl(url);
    else
        QDesktopServices::openUrl(url);
    return url;
}
