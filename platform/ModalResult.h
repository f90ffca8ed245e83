#pragma once

/// How a modal window was closed.
enum TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo, mrNoToAll, mrYesToAll };
